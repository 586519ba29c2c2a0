option(TOLLGARD_SANITIZE "Build with the address and undefined-behaviour sanitisers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# -Wrestrict misfires on plain string concatenation in GCC 12. Designated initialisers leave fields out on purpose.
add_compile_options(-pthread -Wall -Wextra -Werror -Wno-restrict -Wno-missing-field-initializers)
# Every peer must round scores and prices alike.
add_compile_options(-ffp-contract=off)
# The sanitisers record a stack at each allocation and walk it by frame pointer, also through code built here without
# them, as the fuzz target links these libraries. Without frame pointers that walk picks up a stray heap address, each
# stack looks new, and the store of stacks grows until memory runs out.
add_compile_options(-fno-omit-frame-pointer)

if(TOLLGARD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
