"""Runs one art script for the baker: export.py SCRIPT FOLDER, with SCRIPT relative to Resources/art.

FOLDER gets a compressed SVG for each picture, and index.xml, which lists the pictures and every source
file that the script imported or opened. The baker runs the script again when one of those changes.
"""
import gzip
import hashlib
import importlib
import os
import sys
import traceback
from pathlib import Path
from xml.etree import ElementTree

ART = Path(os.path.abspath(__file__)).parent.parent


def watch_inputs():
    """Returns a dictionary that collects the digest of each source file, at the moment it is opened."""
    digests = {}

    def note(event, arguments):
        if event == "open" and not isinstance(arguments[0], int):
            path = Path(os.path.abspath(os.fsdecode(arguments[0])))
            if path not in digests and path.is_relative_to(ART.parent) and path.is_file():
                digests[path] = ""  # Reading it raises this event again.
                digests[path] = hashlib.sha256(path.read_bytes()).hexdigest()

    sys.addaudithook(note)
    return digests


def add_element(parent, tag, **attributes):
    ElementTree.SubElement(parent, tag, {name: str(value) for name, value in attributes.items()})


def export_picture(picture, index, folder):
    svg = picture.svg().encode()
    digest = hashlib.sha256(svg + f"{picture.density:g}".encode()).hexdigest()
    (folder / f"{digest}.svgz").write_bytes(gzip.compress(svg, compresslevel=1))
    script, line = picture.source.rsplit(":", 1)
    add_element(index, "picture", atlas=picture.atlas, name=picture.name, width=picture.width,
                height=picture.height, density=picture.density, digest=digest, svg=f"{digest}.svgz",
                script=os.path.relpath(script, ART), line=line)


def export(script, folder):
    sys.path[0] = str(ART)
    sys.pycache_prefix = str(folder)  # No bytecode is there, so every import opens its source.
    inputs = watch_inputs()
    module = importlib.import_module(".".join(script.with_suffix("").parts))

    index = ElementTree.Element("export")
    for picture in getattr(module, "pictures", list)():
        export_picture(picture, index, folder)
    for path, digest in sorted(inputs.items()):
        add_element(index, "input", file=os.path.relpath(path, ART), digest=digest)
    ElementTree.ElementTree(index).write(folder / "index.xml", encoding="utf-8")


def report(error):
    """Prints the traceback, then the innermost place in our own sources as "file:line: message"."""
    traceback.print_exception(error)
    places = [(call.filename, call.lineno) for call in traceback.extract_tb(error.__traceback__)]
    if isinstance(error, SyntaxError):
        places.append((error.filename, error.lineno))
    file, line = [place for place in places if Path(place[0]).is_relative_to(ART)][-1]
    print(f"{file}:{line}: {type(error).__name__}: {error}", file=sys.stderr)


if __name__ == "__main__":
    try:
        export(Path(sys.argv[1]), Path(sys.argv[2]))
    except Exception as failure:
        report(failure)
        sys.exit(1)
