find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET libpng freetype2 harfbuzz)
# ALSA for its error handler only: SDL opens the device through it.
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET libmpg123 alsa)
pkg_check_modules(Data REQUIRED IMPORTED_TARGET sqlite3 RapidJSON tinyxml2)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET minizip zlib)

# Only curl's headers are needed to build: engine/net loads the library when a download starts.
pkg_check_modules(Curl REQUIRED libcurl)
add_library(CurlHeaders INTERFACE)
target_include_directories(CurlHeaders SYSTEM INTERFACE ${Curl_INCLUDE_DIRS})
target_compile_options(CurlHeaders INTERFACE ${Curl_CFLAGS_OTHER})

# Only the JNI headers are needed to build: the launcher loads the JVM, if any, at run time.
find_package(Java 17 REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(GET javac PARENT_PATH java_bin)
cmake_path(GET java_bin PARENT_PATH JAVA_HOME)
add_library(Jni INTERFACE)
target_include_directories(Jni SYSTEM INTERFACE ${JAVA_HOME}/include ${JAVA_HOME}/include/linux)
