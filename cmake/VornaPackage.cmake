# Install rules and the Debian package (make package).
#   bin/                      vorna-host, vorna-demo-db, vorna-db-admin, vorna-contracts-summary, vorna-host-demo
#   lib/vorna/                libvorna_db.so (the engine)
#   lib/vorna/plugins/        libdestinoabate.so (the module, loaded by the host)
#   share/applications/       vorna-host.desktop
# Every installed RUNPATH is relative ($ORIGIN): nothing points into the build tree.
# The translations are compiled into the binaries as Qt resources: no files to install.

set(VORNA_INSTALLED_PROGRAMS vorna-host vorna-demo-db vorna-db-admin vorna-contracts-summary)
foreach(program IN LISTS VORNA_INSTALLED_PROGRAMS)
  if(TARGET ${program})
    set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/${VORNA_PRIVATE_LIBDIR_FROM_BIN}")
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(TARGETS vorna_db LIBRARY DESTINATION ${VORNA_INSTALL_PRIVATE_LIBDIR})

if(TARGET destinoabate)
  # the engine is one folder up
  set_target_properties(destinoabate PROPERTIES INSTALL_RPATH "$ORIGIN/..")
  install(TARGETS destinoabate LIBRARY DESTINATION ${VORNA_INSTALL_PLUGINDIR})
endif()

if(TARGET vorna-host)
  install(PROGRAMS ${CMAKE_SOURCE_DIR}/host/app/vorna-host-demo.sh
          DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME vorna-host-demo)
  install(FILES ${CMAKE_SOURCE_DIR}/host/app/vorna-host.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorna-destinoabate)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Slaughter destination registry module, its database engine and reference host")
set(CPACK_PACKAGE_DESCRIPTION
  "The slaughter destination and origin registry module (libdestinoabate.so), the database engine it\n"
  "stands on (SQLite and PostgreSQL), the reference host vorna-host and the tools that build its demo\n"
  "database (vorna-demo-db), create, upgrade, back up and restore a site's database (vorna-db-admin) and\n"
  "summarise its web-service contracts (vorna-contracts-summary).")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Vorna developers <vorna-dev@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Library dependencies are read from the binaries by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in Spanish and Portuguese (dialog buttons, the command line's refusals).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
