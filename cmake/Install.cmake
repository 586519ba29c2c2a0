# `cmake --install build/release --prefix DIR` lays out the game and its server as they run from the build folder: the
# programs in bin/, what they read in share/tollgard/ (with the licences of the fonts and the sound font), the icon in
# share/icons/. The desktop entry starts the game with a private server, as ./play does.
install(TARGETS tollgard tollgard-server RUNTIME DESTINATION bin)
install(DIRECTORY ${TOLLGARD_SHARE} DESTINATION share)
install(PROGRAMS tools/scripts/with_private_server.sh DESTINATION libexec/tollgard)
install(DIRECTORY ${TOLLGARD_ICONS} DESTINATION share/icons)

install(CODE [[
    set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    file(MAKE_DIRECTORY "${root}/share/applications")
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
