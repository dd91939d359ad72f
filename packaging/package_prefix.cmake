# Read by cpack: a package from a build configured for another prefix would
# carry programs that look for their data in the wrong place.
if(NOT CPACK_DRILLRUN_CONFIGURED_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
  message(FATAL_ERROR "this build is configured for ${CPACK_DRILLRUN_CONFIGURED_PREFIX}; "
                      "the package needs one configured with -DCMAKE_INSTALL_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX}")
endif()
