# The rows of the country and language tables come from the package iso-codes.
find_path(ISO_CODES_FOLDER iso_3166-1.json PATH_SUFFIXES share/iso-codes/json REQUIRED)

set(iso_builder ${PROJECT_SOURCE_DIR}/tools/assets/build_iso_tables.py)
set(iso_folder ${PROJECT_BINARY_DIR}/generated/iso)
add_custom_command(
    OUTPUT ${iso_folder}/Countries.inc ${iso_folder}/Languages.inc
    COMMAND ${TOLLGARD_PYTHON} -B ${iso_builder} ${ISO_CODES_FOLDER} ${iso_folder}
    DEPENDS ${iso_builder} ${ISO_CODES_FOLDER}/iso_3166-1.json ${ISO_CODES_FOLDER}/iso_639-2.json
    COMMENT "Building the country and language tables")
target_sources(tollgard_ui PRIVATE ${iso_folder}/Countries.inc ${iso_folder}/Languages.inc)
target_include_directories(tollgard_ui PRIVATE ${PROJECT_BINARY_DIR}/generated)
