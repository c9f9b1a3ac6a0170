#!/bin/sh
# Runs clang-tidy over the given sources, or all of src/. The precompiled header makes it several times quicker; the
# build's own is GCC's, which clang cannot read.
set -eu
cd "$(dirname "$0")/../.."

header=build/tidy/common.h
flags="-std=c++20 -Isrc -Itools -DGLM_FORCE_CTOR_INIT -DFMT_SHARED -DFLUMO_VERSION=\"0\" -DFLUMO_BAKE_CACHE=\"\" -DFLUMO_SOUND_FONT=\"\"
       $(pkg-config --cflags sdl2 freetype2 harfbuzz stb)"
mkdir -p build/tidy
printf '#include <%s>\n' bits/stdc++.h fmt/format.h glm/vec2.hpp >$header
clang++-22 $flags -w -fpch-instantiate-templates -x c++-header $header -o $header.pch

[ $# -gt 0 ] || set -- $(find src tools bench -name '*.cpp' | sort)
printf '%s\n' "$@" | xargs -P "${JOBS:-1}" -I{} clang-tidy-22 --quiet {} -- $flags -include-pch $header.pch
