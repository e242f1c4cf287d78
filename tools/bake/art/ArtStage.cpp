/*
 * Turns the pictures that the art scripts describe into files for the package. All pictures are
 * checked first, then rendered in parallel, each into its own cache entry. Single pictures are
 * finished at that point, while frames are grouped by atlas and packed in a second parallel pass.
 * Both kinds end as products, whose folders are added and whose densities are listed.
 */
#include "tools/bake/art/ArtStage.h"

#include <algorithm>
#include <sstream>

#include "BakeFingerprints.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/art/Atlas.h"
#include "tools/bake/art/Render.h"
#include "tools/bake/art/Scripts.h"

namespace bake {
namespace {

constexpr float kSingleQuality = 87;
constexpr double kLeastSpriteDensity = 1.5;
constexpr double kLeastBackgroundDensity = 1;
const fs::path kAtlasFolder = "autores";
const fs::path kFrameFile = "frame";

/// A cache entry that holds files for the package.
struct Product {
    // The cache entry's folder; its layout below this point is the layout inside the package.
    fs::path folder;
    double density = 0;
};

void checkSize(const Picture& picture) {
    // A frame is packed with a margin on both sides, so it must leave room for two within the
    // largest page. `writeAtlas` needs this to finish.
    const int limit = kMaxTextureSide - (picture.atlas.empty() ? 0 : 2 * kFrameMargin);
    // Sides can be fractions, and half a pixel is the least that rounds to 1.
    const auto fits = [&](double side) { return side >= 0.5 && side <= limit; };
    if (!fits(picture.pixelWidth()) || !fits(picture.pixelHeight())) {
        picture.fail("each side must have from 1 to " + std::to_string(limit) + " pixels");
    }
}

/// Sprites are drawn scaled and turned, so they need more pixels for each point than the backgrounds.
void checkDensity(const Picture& picture) {
    const double least = picture.atlas.empty() ? kLeastBackgroundDensity : kLeastSpriteDensity;
    if (picture.density < least) {
        std::ostringstream text;
        text << "needs at least " << least << " pixels for each point";
        picture.fail(text.str());
    }
}

void checkPath(const Picture& single) {
    const fs::path path = single.name;
    if (path.extension() != ".webp" && path.extension() != ".png") single.fail("must end in .webp or .png");
    // Normalizing brings an escape to the front: `a/../../b.png` becomes `../b.png`. The extension
    // check has already ruled out an empty path, so there is a first part to look at.
    if (path.is_absolute() || *path.lexically_normal().begin() == "..")
        single.fail("lies outside the package");
}

void check(const std::vector<Picture>& pictures) {
    std::map<std::pair<std::string, std::string>, const Picture*> byName;
    // Holds the density of each atlas's first frame. try_emplace leaves an existing entry alone,
    // so later frames are compared with that first one.
    std::map<std::string, double> atlasDensities;
    for (const Picture& picture : pictures) {
        checkSize(picture);
        checkDensity(picture);
        // densities.txt knows a file by its name alone, so no two folders may share one.
        const Picture*& first = byName[{picture.atlas, fs::path(picture.name).filename()}];
        if (first)
            picture.fail("already drawn at " + first->script.string() + ":" + std::to_string(first->line));
        // The map holds a pointer into `pictures`, good for as long as that vector is not changed.
        first = &picture;

        if (picture.atlas.empty()) {
            checkPath(picture);
        } else if (atlasDensities.try_emplace(picture.atlas, picture.density).first->second !=
                   picture.density) {
            picture.fail("its density differs from that of the other frames of " + picture.atlas);
        }
    }
}

fs::path renderCached(const Picture& picture, const Cache& cache) {
    // A single picture keeps its package path inside the entry, and its extension selects the
    // format. A frame always gets the same file name, so frames with equal digests share one entry
    // whatever they are called.
    const fs::path file = picture.atlas.empty() ? fs::path(picture.name) : kFrameFile;
    return cache.entry({kArtFingerprint, picture.digest, file}, [&](const fs::path& folder) {
        if (!picture.atlas.empty()) {
            renderFrame(picture, folder / file);
        } else if (file.extension() == ".png") {
            renderToPng(picture, folder / file);
        } else {
            writeWebp(render(picture), kSingleQuality, folder / file);
        }
    });
}

// Needs at least one frame. The first can speak for the whole atlas because `check` has made sure
// that the densities agree.
Product packCached(const std::vector<RenderedFrame>& frames, const Cache& cache) {
    const Picture& first = *frames.front().picture;
    Cache::Key key = {kArtFingerprint, first.atlas};
    // Names belong in the key because the atlas's property list contains them; a renamed frame
    // therefore repacks the atlas without being rendered again.
    for (const RenderedFrame& frame : frames)
        key.insert(key.end(), {frame.picture->name, frame.picture->digest});
    const auto pack = [&](const fs::path& folder) {
        writeAtlas(frames, folder / kAtlasFolder / first.atlas);
    };
    return {cache.entry(key, pack), first.density};
}

std::string listDensities(const std::vector<Product>& products) {
    std::ostringstream list;
    for (const Product& product : products) {
        // An atlas may have several pages, and each page's image gets a line of its own. The
        // property lists are not pictures and are skipped.
        for (const fs::path& file : filesBelow(product.folder)) {
            if (file.extension() != ".plist")
                list << product.density << ' ' << file.filename().string() << '\n';
        }
    }
    return list.str();
}

}  // namespace

void bakeArt(const fs::path& artFolder, const Cache& cache, Package& package) {
    std::vector<Picture> pictures = runArtScripts(artFolder, cache);
    check(pictures);

    // The largest go first, so that no core is left alone with one at the end.
    std::ranges::stable_sort(pictures, std::greater(), [](const Picture& picture) {
        return picture.pixelWidth() * picture.pixelHeight();
    });
    // Sized beforehand, so that each job writes only its own element and needs no lock.
    std::vector<fs::path> rendered(pictures.size());
    runInParallel("Rendering the pictures", pictures.size(),
                  [&](size_t index) { rendered[index] = renderCached(pictures[index], cache); });

    std::vector<Product> products;
    std::map<std::string, std::vector<RenderedFrame>> atlases;
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures[index];
        if (picture.atlas.empty()) {
            products.push_back({rendered[index], picture.density});
        } else {
            // Frames point into `pictures`, which must not be sorted or resized from here on.
            atlases[picture.atlas].push_back({&picture, rendered[index] / kFrameFile});
        }
    }

    const size_t firstAtlas = products.size();
    // The slots for the atlases follow the single pictures: after 40 singles, three atlases fill
    // slots 40 to 42. Resizing happens before the jobs start, as it could move elements that they
    // write to.
    products.resize(firstAtlas + atlases.size());
    runInParallel("Packing the atlases", atlases.size(), [&](size_t index) {
        // A map has no access by index, so the iterator walks there; the jobs only read the map.
        const auto atlas = std::next(atlases.cbegin(), static_cast<std::ptrdiff_t>(index));
        products[firstAtlas + index] = packCached(atlas->second, cache);
    });

    for (const Product& product : products) package.addFolder(product.folder);
    package.add("densities.txt", listDensities(products));
}

}  // namespace bake
