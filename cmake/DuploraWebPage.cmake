# The web build's executable is a loader (duplora.js) and its module (duplora.wasm); the page, its
# scripts and the content pack are laid out beside them by scripts/web. SDL's audio code calls dynCall,
# which this Emscripten leaves out unless it is asked for (by name in a file: a name starting with '$'
# does not survive the build's shell quoting).
target_link_options(duplora PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sEXIT_RUNTIME=0
  -sINVOKE_RUN=0
  -sFORCE_FILESYSTEM=1
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ENV,callMain,ccall,addRunDependency,removeRunDependency]
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/app/web/library-functions.json"
  -lidbfs.js)
