# Read by cpack before it packs: a Debian package must name its maintainer, and CPack's own
# message would name only its variables.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGE_CONTACT)
    message(FATAL_ERROR "The package needs a maintainer, as 'Name <address>'. Name one with "
        "make package ZNAIBOR_MAINTAINER='Name <address>', or set DEBFULLNAME and DEBEMAIL, or "
        "git's user.name and user.email.")
endif()
