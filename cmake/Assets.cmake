# Everything the game reads at run time is built into share/tollgard by the target `assets`.
set(TOLLGARD_SHARE ${PROJECT_BINARY_DIR}/share/tollgard)
set(TOLLGARD_ASSET_CACHE ${PROJECT_SOURCE_DIR}/build/asset-cache CACHE PATH "Rendered pictures and sounds, for all presets")

add_custom_target(assets ALL)

configure_file(data/config/defaults.json ${TOLLGARD_SHARE}/config/defaults.json COPYONLY)
foreach(lesson Standard Chieftains Harbors)
    configure_file(data/tutorials/${lesson}.json ${TOLLGARD_SHARE}/tutorials/${lesson}.json COPYONLY)
endforeach()

# tollgard_font(<name in the game> <packaged file>)
function(tollgard_font name file)
    find_file(TOLLGARD_FONT_${name} ${file} PATHS /usr/share/fonts/truetype PATH_SUFFIXES lato vollkorn REQUIRED)
    configure_file(${TOLLGARD_FONT_${name}} ${TOLLGARD_SHARE}/fonts/${name}.ttf COPYONLY)
endfunction()

tollgard_font(Body Lato-Regular.ttf)
tollgard_font(Body-Bold Lato-Bold.ttf)
tollgard_font(Body-Italic Lato-Italic.ttf)
tollgard_font(Body-BoldItalic Lato-BoldItalic.ttf)
tollgard_font(Digits Lato-Black.ttf)
tollgard_font(Title Vollkorn-Bold.ttf)

# tollgard_assets(<target> <builder> <source folder> <output folder> [<module of the builder>...]):
# runs a builder whenever a source changes.
function(tollgard_assets name builder source_folder output)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_folder}/*)
    list(FILTER sources EXCLUDE REGEX "__pycache__")
    set(stamp ${PROJECT_BINARY_DIR}/${name}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${TOLLGARD_PYTHON} -B ${PROJECT_SOURCE_DIR}/${builder} --out ${TOLLGARD_SHARE}/${output} --cache
                ${TOLLGARD_ASSET_CACHE}/${output}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/${builder} ${ARGN}
        COMMENT "Building the ${name}")
    add_custom_target(${name} DEPENDS ${stamp})
    add_dependencies(assets ${name})
endfunction()

tollgard_assets(pictures tools/assets/build_bundles.py assets/art bundles)
tollgard_assets(sounds tools/assets/build_audio.py assets/audio audio ${PROJECT_SOURCE_DIR}/tools/assets/score.py)

# The icon in the sizes that desktops look for, beside the share folder so that an install lays it out as it stands.
set(TOLLGARD_ICONS ${PROJECT_BINARY_DIR}/share/icons/hicolor)
add_custom_command(
    OUTPUT ${TOLLGARD_ICONS}/scalable/apps/tollgard.svg
    COMMAND ${TOLLGARD_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/assets/build_icon.py --out ${TOLLGARD_ICONS}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/assets/build_icon.py ${PROJECT_SOURCE_DIR}/assets/art/recipes/ui_general.py
    COMMENT "Building the icon")
add_custom_target(icon DEPENDS ${TOLLGARD_ICONS}/scalable/apps/tollgard.svg)
add_dependencies(assets icon)

# The fonts and the sound font travel with their licences.
foreach(package fonts-lato fonts-vollkorn fluid-soundfont-gm)
    configure_file(/usr/share/doc/${package}/copyright ${TOLLGARD_SHARE}/licences/${package}.txt COPYONLY)
endforeach()
