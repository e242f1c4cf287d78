/*
 * Runs the data, sound, art and particle stages in turn, all filling one Package in memory. It is
 * written out only after the last, so a stage that throws has touched no output.
 */
#include "tools/bake/Bake.h"

#include "tools/bake/DataStage.h"
#include "tools/bake/ParticleStage.h"
#include "tools/bake/art/ArtStage.h"
#include "tools/bake/sound/SoundStage.h"

namespace bake {

void bakePackage(const fs::path& resources, const fs::path& packageFolder, const fs::path& cacheFolder) {
    const fs::path sources = fs::canonical(resources);
    const Cache cache(cacheFolder);
    Package package;

    bakeData(sources, cache, package);
    bakeSounds(sources / "sound", cache, package);
    bakeArt(sources / "art", cache, package);
    bakeParticles(sources / "particles", package);
    package.writeTo(packageFolder);
}

}  // namespace bake
