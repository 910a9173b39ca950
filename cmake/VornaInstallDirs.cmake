# Where an installed tree keeps its parts. The engine and the module live in
# a private folder, off the default library path: only these programs load them.
include(GNUInstallDirs)
set(VORNA_INSTALL_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/vorna)
set(VORNA_INSTALL_PLUGINDIR ${VORNA_INSTALL_PRIVATE_LIBDIR}/plugins)
# Relative to the programs' folder, so the tree works under any prefix or DESTDIR.
file(RELATIVE_PATH VORNA_PRIVATE_LIBDIR_FROM_BIN
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/vorna)
file(RELATIVE_PATH VORNA_PLUGIN_DIR_FROM_BIN
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/vorna/plugins)
