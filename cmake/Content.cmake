# The resource folder lies at ../share/dustvale from the programs, in the build tree as when
# installed. Hand-made content is linked into it, so a changed picture or scene needs no build.
set(RESOURCE_FOLDER "${CMAKE_BINARY_DIR}/share/dustvale")
set(SHIPPED_CONTENT art movies server settings.json shop.json sound Translations)

file(MAKE_DIRECTORY "${RESOURCE_FOLDER}")
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/scenes" "${RESOURCE_FOLDER}/scenes" SYMBOLIC)
foreach(entry IN LISTS SHIPPED_CONTENT)
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/content/${entry}" "${RESOURCE_FOLDER}/${entry}" SYMBOLIC)
endforeach()

file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS tools/content/*.py content/*.svg content/*.json content/*.mp4 content/*.txt
    content/Translations/events/*.lang)
add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/content.stamp"
    COMMAND Python3::Interpreter -B "${CMAKE_SOURCE_DIR}/tools/content/build_content.py" "${RESOURCE_FOLDER}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${CMAKE_BINARY_DIR}/content.stamp"
    DEPENDS ${content_sources}
    COMMENT "Generating tables and packing bundles")
add_custom_target(content ALL DEPENDS "${CMAKE_BINARY_DIR}/content.stamp")
