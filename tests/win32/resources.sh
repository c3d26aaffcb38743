#!/usr/bin/env bash
# Tarvok.exe as Windows loads it: the version record 1.0.0.0, the MAINICON icon group and the
# manifest with per-monitor DPI awareness are in its resources, and it imports only DLLs that
# come with Windows (no MinGW run time beside it).
set -euo pipefail
exe=$1 version=$2
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
fail() { echo "FAIL: $*" >&2; exit 1; }

step() { echo "--- $*"; }

step "imports only system DLLs"
allowed='^(kernel32|user32|gdi32|comctl32|comdlg32|ole32|oleaut32|advapi32|shell32|msvcrt|winspool\.drv|uxtheme)(\.dll)?$'
mapfile -t dlls < <("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
[ ${#dlls[@]} -gt 0 ] || fail "objdump found no imports in $exe"
for dll in "${dlls[@]}"; do
  [[ $dll =~ $allowed ]] || fail "$exe imports $dll, which Windows does not ship"
done
echo "  ${dlls[*]}"

step "version record, icon group and manifest are in the resources"
python3 - "$exe" "$version" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
want = [int(part) for part in sys.argv[2].split(".")]
# VS_FIXEDFILEINFO starts with the signature 0xFEEF04BD; the file version follows the struct
# version as two DWORDs, major<<16|minor and build<<16|revision.
at = data.find(struct.pack("<I", 0xFEEF04BD))
if at < 0:
    sys.exit("FAIL: no version record")
ms, ls = struct.unpack_from("<II", data, at + 8)
found = [ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF]
if found != want:
    sys.exit(f"FAIL: file version {found}, expected {want}")
if "MAINICON".encode("utf-16-le") not in data:
    sys.exit("FAIL: no MAINICON icon group")
for needle in (b"<assembly", b"PerMonitorV2", b"Microsoft.Windows.Common-Controls"):
    if needle not in data:
        sys.exit(f"FAIL: the manifest lacks {needle.decode()}")
print("  version", ".".join(map(str, found)), "with MAINICON and the manifest")
PY
echo "resources passed"
