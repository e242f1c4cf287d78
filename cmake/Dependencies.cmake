# Libraries of the engine and the game. Tools and tests look up their own.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)

pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip zlib)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(PugiXml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(RapidJson REQUIRED IMPORTED_TARGET RapidJSON)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(SqlCipher REQUIRED IMPORTED_TARGET sqlcipher)
pkg_check_modules(WebP REQUIRED IMPORTED_TARGET libwebp)

target_compile_definitions(PkgConfig::RapidJson INTERFACE RAPIDJSON_HAS_STDSTRING=1)
target_compile_definitions(PkgConfig::SqlCipher INTERFACE SQLITE_HAS_CODEC)

# Only the JNI headers are needed: the host brings its own virtual machine.
find_path(JNI_HEADER_DIR jni.h HINTS $ENV{JAVA_HOME}/include /usr/lib/jvm/default-java/include REQUIRED)
add_library(JniHeaders INTERFACE IMPORTED)
target_include_directories(JniHeaders INTERFACE ${JNI_HEADER_DIR} ${JNI_HEADER_DIR}/linux)
