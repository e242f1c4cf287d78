#!/usr/bin/env python3
"""Renders the pictures of one art script to PNG files, for a quick look without a bake."""
import argparse
import fnmatch
import runpy
import subprocess
from pathlib import Path


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("script", help="such as Resources/art/play/cannon.py")
    parser.add_argument("folder", type=Path, help="where the PNG files go")
    parser.add_argument("--only", default="*", help="a pattern of picture names, such as '*_bg1*'")
    parser.add_argument("--zoom", type=float, help="pixels for each point; by default as baked")
    options = parser.parse_args()

    options.folder.mkdir(parents=True, exist_ok=True)
    for picture in runpy.run_path(options.script)["pictures"]():
        if fnmatch.fnmatch(picture.name, options.only):
            target = options.folder / f"{Path(picture.name).stem}.png"
            zoom = options.zoom or picture.density
            command = ["rsvg-convert", "--unlimited", f"--zoom={zoom}", f"--output={target}"]
            subprocess.run(command, input=picture.svg(), text=True, check=True)


if __name__ == "__main__":
    main()
