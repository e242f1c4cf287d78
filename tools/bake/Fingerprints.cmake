# Writes OUTPUT, a header with a digest of each stage's code. The digests go into the cache keys, so that
# changing a stage redoes its work and no other's.

function(fingerprint name)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
    file(GLOB files ${ARGN})
    foreach(file IN LISTS files)
        file(SHA256 ${file} digest)
        string(APPEND digests ${digest})
    endforeach()
    string(SHA256 digest "${digests}")
    file(APPEND ${OUTPUT} "inline constexpr char ${name}[] = \"${digest}\";\n")
endfunction()

file(WRITE ${OUTPUT} "#pragma once\n")
fingerprint(kArtFingerprint art/*.*)
fingerprint(kSoundFingerprint sound/*.*)
fingerprint(kDataFingerprint levels/*.* DataStage.* EncryptedDatabase.* SourceLines.*)
