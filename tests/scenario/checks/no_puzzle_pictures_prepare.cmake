# A copy of the content pack without a single puzzle picture or patch, only the manifest that lists
# them: the start-up reads their sizes from the manifest and opens none of them, so it reaches home
# untroubled. The interface pictures and the theme covers, which the screens built at start-up show,
# are the generated pack's.
file(MAKE_DIRECTORY "${WORKING_DIR}/pack/Sprites")
file(COPY "${ASSETS_DIR}/Data" "${ASSETS_DIR}/PackManifest.json" DESTINATION "${WORKING_DIR}/pack")
file(CREATE_LINK "${ASSETS_DIR}/Sounds" "${WORKING_DIR}/pack/Sounds" SYMBOLIC)
foreach(folder UI Themes)
  file(CREATE_LINK "${ASSETS_DIR}/Sprites/${folder}" "${WORKING_DIR}/pack/Sprites/${folder}" SYMBOLIC)
endforeach()
