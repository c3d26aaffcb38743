#!/usr/bin/env bash
# Checks the program's packaging resources from Linux: compiles the configured Tarvok.rc with
# the MinGW cross windres, and validates the manifest, the desktop entry, the design file type
# and the AppStream record. It does not build the program; configure the project first.
#
# Usage: scripts/check-windows-resources.sh BUILD_DIR
#   BUILD_DIR is the build tree, or its app/ directory, holding the configured Tarvok.rc and
#   io.github.tarvok.Tarvok.metainfo.xml.
set -euo pipefail

readonly app_id=io.github.tarvok.Tarvok
source_app_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../app" && pwd)
readonly source_app_dir
readonly windres=${WINDRES:-x86_64-w64-mingw32-windres}
readonly objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}

fail() {
    echo "check-windows-resources: FAILED: $*" >&2
    exit 1
}

need_tool() {
    command -v "$1" >/dev/null 2>&1 || fail "'$1' is not installed (Debian package: $2)"
}

find_configured_dir() {
    local build_dir=$1
    local dir
    for dir in "$build_dir" "$build_dir/app"; do
        if [[ -f "$dir/Tarvok.rc" ]]; then
            echo "$dir"
            return 0
        fi
    done
    fail "no Tarvok.rc in '$build_dir' or '$build_dir/app'; configure the project with CMake first"
}

# windres preprocesses with the matching cross gcc, which binutils alone does not bring. The
# .rc includes no Windows headers, so without that compiler the host's cpp does the same job.
choose_preprocessor() {
    preprocessor_args=()
    if command -v "${windres%windres}gcc" >/dev/null 2>&1; then
        return 0
    fi
    need_tool cpp cpp
    preprocessor_args=(--preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED)
}

check_rc_compiles() {
    local rc=$1 work=$2
    local object="$work/Tarvok.res.o"
    echo "windres: $rc"
    choose_preprocessor
    "$windres" "${preprocessor_args[@]}" --input-format=rc -O coff -i "$rc" -o "$object" ||
        fail "windres could not compile $rc"
    [[ -s "$object" ]] || fail "windres produced no object from $rc"
    local headers
    headers=$("$objdump" -h "$object") || fail "objdump could not read $object"
    grep -q '\.rsrc' <<<"$headers" || fail "windres made no .rsrc section from $rc"
    # A dropped icon or manifest would still leave a .rsrc; look for what the .rc promises.
    # Resource names are UTF-16LE, the manifest is stored as its own UTF-8 bytes.
    local wide narrow
    wide=$(strings -e l -n 8 "$object")
    narrow=$(strings -n 8 "$object")
    grep -q '^MAINICON$' <<<"$wide" || fail "the MAINICON icon group is missing from the compiled $rc"
    grep -q 'VS_VERSION_INFO' <<<"$wide" || fail "the version block is missing from the compiled $rc"
    grep -q 'requestedExecutionLevel' <<<"$narrow" || fail "the manifest is missing from the compiled $rc"
    grep -q 'PerMonitorV2' <<<"$narrow" ||
        fail "the manifest compiled from $rc does not ask for per-monitor DPI awareness"
    echo "  ok: .rsrc with icon group, version block and manifest"
}

check_manifest() {
    local manifest="$source_app_dir/Tarvok.manifest"
    echo "xmllint: $manifest"
    xmllint --noout "$manifest" || fail "$manifest is not well-formed XML"
    echo "  ok"
}

check_desktop_entry() {
    local entry="$source_app_dir/$app_id.desktop"
    echo "desktop-file-validate: $entry"
    # Hints (such as more than one main category) are printed but are not errors.
    desktop-file-validate "$entry" || fail "$entry does not validate"
    echo "  ok"
}

# The design file type: well-formed, and compiled by update-mime-database into a glob that maps
# *.tarvok to application/x-tarvok, which the desktop entry names.
check_mime_info() {
    local mime="$source_app_dir/$app_id.mime.xml" database="$work_dir/mime"
    echo "update-mime-database: $mime"
    xmllint --noout "$mime" || fail "$mime is not well-formed XML"
    mkdir -p "$database/packages"
    cp "$mime" "$database/packages/$app_id.xml"
    XDG_DATA_DIRS=$work_dir update-mime-database "$database" || fail "update-mime-database refused $mime"
    grep -q ':application/x-tarvok:\*\.tarvok$' "$database/globs2" ||
        fail "no *.tarvok glob for application/x-tarvok in the compiled database"
    grep -q '^MimeType=application/x-tarvok;$' "$source_app_dir/$app_id.desktop" ||
        fail "the desktop entry does not name application/x-tarvok"
    echo "  ok"
}

check_metainfo() {
    local metainfo="$1/$app_id.metainfo.xml"
    echo "appstreamcli validate: $metainfo"
    [[ -f "$metainfo" ]] || fail "$metainfo is missing; configure the project with CMake first"
    if grep -q '@[A-Z_]*@' "$metainfo"; then
        fail "$metainfo still holds unreplaced @VARIABLES@"
    fi
    appstreamcli validate --no-net --explain "$metainfo" || fail "$metainfo does not validate"
    echo "  ok"
}

main() {
    [[ $# -eq 1 ]] || fail "usage: $0 BUILD_DIR"
    [[ -d "$1" ]] || fail "'$1' is not a directory"
    need_tool "$windres" binutils-mingw-w64-x86-64
    need_tool "$objdump" binutils-mingw-w64-x86-64
    need_tool strings binutils
    need_tool xmllint libxml2-utils
    need_tool desktop-file-validate desktop-file-utils
    need_tool appstreamcli appstream
    need_tool update-mime-database shared-mime-info

    local configured_dir
    configured_dir=$(find_configured_dir "$1")
    # Global, so that the trap still sees it after main has returned.
    work_dir=$(mktemp -d)
    trap 'rm -rf "$work_dir"' EXIT

    check_rc_compiles "$configured_dir/Tarvok.rc" "$work_dir"
    check_manifest
    check_desktop_entry
    check_mime_info
    check_metainfo "$configured_dir"
    echo "check-windows-resources: all checks passed"
}

main "$@"
