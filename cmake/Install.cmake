# `cmake --install build/release --prefix DIR` lays out the game and its server as they run from the build folder: the
# programs in bin/, what they read in share/tollgard/. The desktop entry starts the game with a private server, as
# ./play does.
install(TARGETS tollgard tollgard-server RUNTIME DESTINATION bin)
install(DIRECTORY ${TOLLGARD_SHARE} DESTINATION share)
install(PROGRAMS tools/scripts/with_private_server.sh DESTINATION libexec/tollgard)

install(CODE [[
    set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    set(icons "${root}/share/icons/hicolor/128x128/apps")
    file(MAKE_DIRECTORY "${icons}" "${root}/share/applications")
    # The window's own icon, from the bundle that the game reads it from.
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${root}/share/tollgard/bundles/ui/general.hd" WindowIcon.png
                    WORKING_DIRECTORY "${icons}" COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME "${icons}/WindowIcon.png" "${icons}/tollgard.png")
    file(WRITE "${root}/share/applications/tollgard.desktop" "[Desktop Entry]
Type=Application
Name=Tollgard
Comment=Raise a river town in three ages, one card at a time
Exec=${CMAKE_INSTALL_PREFIX}/libexec/tollgard/with_private_server.sh ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_PREFIX}/bin/tollgard
Icon=tollgard
Terminal=false
Categories=Game;BoardGame;
")
    message(STATUS "Installing: ${root}/share/applications/tollgard.desktop")
]])
