#!/usr/bin/env bash
# Prints through CUPS: starts a private cupsd whose default printer is Debian's CUPS-PDF, has the
# program print the same job to a PDF file and to that printer, and checks that the PDF CUPS-PDF
# writes holds the same pages, twice. Installs what it needs, as setup.sh does; builds into build-asan
# (or $VOLTIGE_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

packages=(cups-daemon cups-client printer-driver-cups-pdf python3)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -ne 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

dir=${VOLTIGE_BUILD_DIR:-build-asan}
BUILD_TYPE=Debug bash scripts/build.sh "$dir" -DVOLTIGE_SANITIZE=ON -DVOLTIGE_BENCH=OFF

work=$(mktemp -d)
mkdir -p "$work"/{etc/ppd,spool,tmp,cache,state,log,out}
# The filters run as lp: they read the printer's PPD and the spooled job.
chmod 755 "$work" "$work/etc" "$work/etc/ppd"
chgrp lp "$work/spool" && chmod 710 "$work/spool"
chmod 1777 "$work/tmp"
cat > "$work/etc/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel warn
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice No
Sandboxing Relaxed
CONF
/usr/sbin/cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" &
cupsd_pid=$!
trap 'kill $cupsd_pid 2>/dev/null || true; wait $cupsd_pid 2>/dev/null || true; rm -rf "$work"' EXIT
export CUPS_SERVER=$work/cups.sock
for _ in $(seq 50); do
  lpstat -r >/dev/null 2>&1 && break
  sleep 0.2
done
lpadmin -p CUPS-PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
lpadmin -d CUPS-PDF
lpstat -d

# CUPS-PDF writes into the PDF folder of the job's user, or its anonymous folder.
outs=("${HOME:-/root}/PDF" /var/spool/cups-pdf/ANONYMOUS)
stamp="$work/stamp"
touch "$stamp"

export XDG_RUNTIME_DIR=$(mktemp -d)
export ASAN_OPTIONS=detect_leaks=0
export QT_QPA_PLATFORM=offscreen
export VOLTIGE_CUPS_REFERENCE=$work/out/reference.pdf
"$dir/tests/tests_editor" --gtest_filter='ImpressionTest.PrintsOnTheSystemsDefaultPrinter'

printed=""
for _ in $(seq 100); do
  printed=$(find "${outs[@]}" -name '*.pdf' -newer "$stamp" 2>/dev/null | head -n 1 || true)
  if [ -n "$printed" ] && [ -z "$(lpstat -o 2>/dev/null)" ]; then break; fi
  sleep 0.3
done
if [ -z "$printed" ] || grep -q '^E ' "$work/log/error_log" 2>/dev/null; then
  echo "CUPS-PDF wrote no file, or the job failed"; cat "$work/log/error_log" 2>/dev/null || true; exit 1
fi
echo "CUPS-PDF wrote $printed"

pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }
# The editor's printer asks for two copies, collated.
reference=$(pages "$VOLTIGE_CUPS_REFERENCE")
got=$(pages "$printed")
if [ "$got" != "$((2 * reference))" ]; then
  echo "pages: $got printed, twice $reference expected"; exit 1
fi
# CUPS-PDF rewrites the file through PostScript, which loses the text's characters: the pages are
# compared as pictures. Each printed page must look most like its own page of the reference, and
# differ from it in less than 1% of its pixels.
pdftoppm -r 50 -gray "$VOLTIGE_CUPS_REFERENCE" "$work/out/ref" 2>/dev/null
pdftoppm -r 50 -gray "$printed" "$work/out/cups" 2>/dev/null
python3 - "$work/out" "$reference" "$got" <<'PY'
import glob, sys
dossier, reference, imprimees = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def image(chemin):
    donnees = open(chemin, 'rb').read().split(b'\n', 3)
    return donnees[3]
def pages(prefixe):
    return [image(c) for c in sorted(glob.glob(f'{dossier}/{prefixe}-*.pgm'))]
refs, cups = pages('ref'), pages('cups')
assert len(refs) == reference and len(cups) == imprimees, (len(refs), len(cups))
for p, page in enumerate(cups):
    ecarts = [sum(1 for a, b in zip(page, r) if abs(a - b) > 96) for r in refs]
    attendue = p % reference
    proche = min(range(reference), key=lambda i: ecarts[i])
    print(f'page {p + 1}: {ecarts[attendue]} pixels off its reference page {attendue + 1}')
    if proche != attendue or ecarts[attendue] > len(page) // 100:
        sys.exit(f'page {p + 1} is not page {attendue + 1} of the file printed directly')
PY
rm -f "$printed"
echo "CUPS printing: two copies of $reference pages, as printed to a file"
