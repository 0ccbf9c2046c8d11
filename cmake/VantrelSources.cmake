# Windows-only files (those that include windows.h) carry a _win suffix and join their
# subsystem's library only in the Windows builds.
function(vantrel_windows_sources target)
    if(WIN32)
        target_sources(${target} PRIVATE ${ARGN})
    endif()
endfunction()
