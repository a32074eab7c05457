install(TARGETS dustvale dustvale-server RUNTIME DESTINATION bin)

install(DIRECTORY scenes "${RESOURCE_FOLDER}/tables" "${RESOURCE_FOLDER}/host" "${RESOURCE_FOLDER}/generated-art"
    DESTINATION share/dustvale)
foreach(entry IN LISTS SHIPPED_CONTENT)
    if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/content/${entry}")
        install(DIRECTORY "content/${entry}" DESTINATION share/dustvale)
    else()
        install(FILES "content/${entry}" DESTINATION share/dustvale)
    endif()
endforeach()

install(FILES content/dustvale.desktop DESTINATION share/applications)
install(FILES content/art/icons/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME dustvale.svg)
