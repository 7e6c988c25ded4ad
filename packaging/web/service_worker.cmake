# Writes PAGE/sw.js from TEMPLATE: the list of the page's files and a cache name made of their
# digest. Run by the web page's build (CMakeLists.txt beside this file).
set(files index.html page.js manifest.webmanifest lovedrops.js lovedrops.wasm lovedrops.data
    icons/lovedrops_128.png icons/lovedrops_256.png icons/lovedrops_512.png)
set(digests "")
set(list "")
foreach(file ${files})
    file(SHA256 ${PAGE}/${file} digest)
    string(APPEND digests ${digest})
    string(APPEND list "  './${file}',\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 LOVEDROPS_CACHE_VERSION)
set(LOVEDROPS_CACHED_FILES "${list}")
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)
