# Sourced: a Wine prefix for running Tarvok.exe and its tests, and a running wineserver.
#   wine_prefix DIR     sets WINEPREFIX=DIR (and the quiet environment) and makes the prefix once:
#                       wineboot, the font registry values Tahoma and ＭＳ 明朝 need, the menus' and
#                       message boxes' font (one face for Latin and Japanese), no window manager
#                       frames, and the C decimal separator.
#   wine_server_start   starts a persistent wineserver, so that each wine start costs ~0.4 s
#                       instead of ~3 s. Never call it from inside a ctest run: its processes
#                       would inherit ctest's output pipe and the run would hang.
#   wine_server_stop    ends it.
#   wine_decimal SEP    sets the user's decimal separator (Control Panel\International sDecimal).
#   wine_dpi DPI        sets the display's dots per inch (Control Panel\Desktop LogPixels).
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

wine_reg() {
  wine reg add "$@" /f >/dev/null 2>&1
}

# A LOGFONTW as REG_BINARY hex: a positive height in points (Wine scales it to the display's
# DPI), normal weight, DEFAULT_CHARSET, and an ASCII face name in UTF-16LE, padded to 32 chars.
logfont_hex() {
  local points=$1 face=$2 hex i
  hex=$(printf '%02x000000' "$points")                  # lfHeight
  hex+=000000000000000000000000                           # lfWidth, lfEscapement, lfOrientation
  hex+=90010000                                           # lfWeight 400
  hex+=0000000100000000                                   # italic … charset 1 … quality, pitch
  for ((i = 0; i < 32; i++)); do
    if ((i < ${#face})); then hex+=$(printf '%02x00' "'${face:i:1}"); else hex+=0000; fi
  done
  echo "$hex"
}

wine_prefix() {
  export WINEPREFIX=$1
  [ -f "$WINEPREFIX/.tarvok-ready-3" ] && return 0
  mkdir -p "$WINEPREFIX"
  # Without wine32, wineboot reports a syswow64 rundll32 error; it is harmless.
  wineboot -i >/dev/null 2>&1 || true
  local nt='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
  wine_reg "$nt\\FontSubstitutes" /v 'ＭＳ 明朝' /d IPAMincho
  # Wine's own fallback for Tahoma goes through MS UI Gothic: Japanese text gets real glyphs.
  # MS UI Gothic is proportional, as IPAPGothic is; IPAGothic's half-width Latin letters are too
  # narrow for "m" at menu sizes, which then shows as a block.
  wine_reg "$nt\\FontSubstitutes" /v 'MS UI Gothic' /d IPAPGothic
  # The edit control draws through Uniscribe, whose fallback for kana and kanji is SimSun.
  wine_reg "$nt\\FontSubstitutes" /v SimSun /d IPAPGothic
  wine_reg "$nt\\FontLink\\SystemLink" /v 'Tahoma Bold' /t REG_MULTI_SZ /d 'ipagp.ttf,IPAPGothic'
  # Menus and message boxes in one face that holds Latin and Japanese, as on a Japanese
  # Windows: with Tahoma, Japanese comes from the linked font, which Wine measures narrower than
  # it draws; message boxes then break before their last character and a menu item's shortcut
  # runs into its text.
  # IPAPGothic has no micro sign (µ, U+00B5): it comes from Tahoma, linked where text is drawn
  # through GDI, and as Uniscribe's fallback for Latin text (Microsoft Sans Serif) in edit
  # controls.
  local face
  for face in 'MS UI Gothic' IPAPGothic; do
    wine_reg "$nt\\FontLink\\SystemLink" /v "$face" /t REG_MULTI_SZ /d 'tahoma.ttf,Tahoma'
  done
  wine_reg "$nt\\FontSubstitutes" /v 'Microsoft Sans Serif' /d Tahoma
  local metrics='HKCU\Control Panel\Desktop\WindowMetrics'
  wine_reg "$metrics" /v MenuFont /t REG_BINARY /d "$(logfont_hex 9 'MS UI Gothic')"
  wine_reg "$metrics" /v MessageFont /t REG_BINARY /d "$(logfont_hex 9 'MS UI Gothic')"
  # Debian's Wine opens Tahoma only with its font folder named as a Z: path.
  wine_reg 'HKCU\Software\Wine\Fonts' /v Path /d 'Z:\usr\share\wine\fonts'
  # With no window manager on Xvfb, a managed window waits ~2 s on every close.
  wine_reg 'HKCU\Software\Wine\X11 Driver' /v Managed /d N
  wine_reg 'HKCU\Control Panel\International' /v sDecimal /d .
  wineserver -w
  touch "$WINEPREFIX/.tarvok-ready-3"
}

wine_server_start() {
  # -p fails when this prefix already has a server; that one serves as well.
  wineserver -p 2>/dev/null || true
  wine cmd /c exit >/dev/null 2>&1 || true
}

wine_server_stop() {
  wineserver -k 2>/dev/null || true
}

wine_decimal() {
  wine_reg 'HKCU\Control Panel\International' /v sDecimal /d "$1"
}

# The display's dots per inch as Wine reports them to programs started after this.
wine_dpi() {
  wine_reg 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1"
}
