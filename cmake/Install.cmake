# Installing the reader as a Linux program, and its Debian package.
#   cmake --install build --prefix /usr/local     the program under a prefix
#   make package                                    build/tarvil-rubai_<version>_<arch>.deb
# The installed program finds its shipped files in <prefix>/share/tarvil-rubai beside
# <prefix>/bin, and keeps the reader's own files under the XDG folders.
include(GNUInstallDirs)
set(RUBAI_APP_ID "org.example.tarvil.rubai")
set(RUBAI_SHARE_DIR "${CMAKE_INSTALL_DATADIR}/tarvil-rubai")
set(RUBAI_DESKTOP "${CMAKE_SOURCE_DIR}/assets/desktop")

install(TARGETS tarvil-rubai RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
file(GLOB RUBAI_SHIPPED_MODULES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/lang/*.lng")
install(FILES ${RUBAI_SHIPPED_MODULES} DESTINATION "${RUBAI_SHARE_DIR}/language")
file(GLOB RUBAI_SHIPPED_HELP CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/help/*.txt")
install(FILES ${RUBAI_SHIPPED_HELP} DESTINATION "${RUBAI_SHARE_DIR}")
# The pictures for screens of twice the density, opened only on such a screen.
install(FILES "${RUBAI_BIN_DIR}/pictures@2x.rcc" DESTINATION "${RUBAI_SHARE_DIR}")

install(FILES "${RUBAI_DESKTOP}/${RUBAI_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${RUBAI_DESKTOP}/${RUBAI_APP_ID}.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/desktop/${RUBAI_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/desktop/${RUBAI_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_SOURCE_DIR}/assets/icons/tarvil-rubai.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size 16 24 32 48 64 128 256 512)
    install(FILES "${CMAKE_SOURCE_DIR}/assets/icons/hicolor/${size}x${size}/tarvil-rubai.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

# What Debian asks of every package: the copyright of each file in its machine-readable form,
# the changelog and the manual page, both compressed without a time stamp so that two builds
# give the same bytes. The licence's full text is Debian's own copy in common-licenses.
set(RUBAI_PACKAGE_FILES "${CMAKE_SOURCE_DIR}/assets/package")
set(RUBAI_PACKAGE_OUT "${CMAKE_BINARY_DIR}/package-files")
configure_file("${RUBAI_PACKAGE_FILES}/copyright" "${RUBAI_PACKAGE_OUT}/copyright" @ONLY)
configure_file("${RUBAI_PACKAGE_FILES}/changelog" "${RUBAI_PACKAGE_OUT}/changelog" @ONLY)
configure_file("${RUBAI_PACKAGE_FILES}/tarvil-rubai.1" "${RUBAI_PACKAGE_OUT}/tarvil-rubai.1" @ONLY)
foreach(plain changelog tarvil-rubai.1)
    add_custom_command(OUTPUT "${RUBAI_PACKAGE_OUT}/${plain}.gz"
                       COMMAND gzip -9 -n -c "${RUBAI_PACKAGE_OUT}/${plain}" > "${RUBAI_PACKAGE_OUT}/${plain}.gz"
                       DEPENDS "${RUBAI_PACKAGE_OUT}/${plain}" VERBATIM)
endforeach()
add_custom_target(package-files ALL DEPENDS "${RUBAI_PACKAGE_OUT}/changelog.gz" "${RUBAI_PACKAGE_OUT}/tarvil-rubai.1.gz")
install(FILES "${RUBAI_PACKAGE_OUT}/copyright" "${RUBAI_PACKAGE_OUT}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/tarvil-rubai")
install(FILES "${RUBAI_PACKAGE_OUT}/tarvil-rubai.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# The Debian package. The libraries the program links are found by dpkg-shlibdeps; the
# ones it loads only when it speaks (espeak-ng and its sound library), the data it reads
# (the voices, the page faces, Qt's own translations) and xdg-open, through which Qt hands
# the help file, an exported document and the About links to the desktop, are named here, and
# so is Qt's Wayland plugin: without it a Wayland desktop gets the program through Xwayland.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvil-rubai)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Tarvil team")
# Debian's form: a synopsis that starts with no article, then lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "electronic book of 2632 rubai in Russian")
# CPack puts the synopsis above the extended description itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "An open book of four-line poems in the Persian tradition, each in the
Russian version of one of 47 translators, to page through with the keys or
the mouse wheel, search, bookmark, draw at random and hear read aloud, print,
save and export as an OpenDocument text.
.
The interface speaks Russian, Ukrainian, English, German and French, and
anyone can add a language by translating one of its text modules.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${RUBAI_WEB_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tarvil team <${RUBAI_MAIL_BCC}>")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libespeak-ng1, libpcaudio0, espeak-ng-data, fonts-urw-base35, fonts-dejavu-core, qt6-translations-l10n, xdg-utils, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer | abiword")
include(CPack)
