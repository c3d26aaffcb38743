# Sourced: a Wine prefix for running Tarvok.exe and its tests, and a running wineserver.
#   wine_prefix DIR     sets WINEPREFIX=DIR (and the quiet environment) and makes the prefix once:
#                       wineboot, the font registry values Tahoma and ＭＳ 明朝 need, no window
#                       manager frames, and the C decimal separator.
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

wine_prefix() {
  export WINEPREFIX=$1
  [ -f "$WINEPREFIX/.tarvok-ready-2" ] && return 0
  mkdir -p "$WINEPREFIX"
  # Without wine32, wineboot reports a syswow64 rundll32 error; it is harmless.
  wineboot -i >/dev/null 2>&1 || true
  local nt='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
  wine_reg "$nt\\FontSubstitutes" /v 'ＭＳ 明朝' /d IPAMincho
  # Wine's own fallback for Tahoma goes through MS UI Gothic: Japanese text gets real glyphs.
  wine_reg "$nt\\FontSubstitutes" /v 'MS UI Gothic' /d IPAGothic
  # The edit control draws through Uniscribe, whose fallback for kana and kanji is SimSun.
  wine_reg "$nt\\FontSubstitutes" /v SimSun /d IPAGothic
  wine_reg "$nt\\FontLink\\SystemLink" /v 'Tahoma Bold' /t REG_MULTI_SZ /d 'ipag.ttf,IPAGothic'
  # Debian's Wine opens Tahoma only with its font folder named as a Z: path.
  wine_reg 'HKCU\Software\Wine\Fonts' /v Path /d 'Z:\usr\share\wine\fonts'
  # With no window manager on Xvfb, a managed window waits ~2 s on every close.
  wine_reg 'HKCU\Software\Wine\X11 Driver' /v Managed /d N
  wine_reg 'HKCU\Control Panel\International' /v sDecimal /d .
  wineserver -w
  touch "$WINEPREFIX/.tarvok-ready-2"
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
