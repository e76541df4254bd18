#!/bin/sh
# The web build, made and played in real browsers, on Debian 13 (where
# scripts/check-debian13 runs it): the site built by scripts/build-web into
# BUILD_DIR, built a second time elsewhere and otherwise (another folder,
# umask, locale and time zone) to the same bytes, then every case of
# browser.mjs in headless Chromium and in Firefox ESR, which it installs.
# Screenshots go to OUT_DIR. Ends with "N passed, N failed" over all of it.
#   sh tests/web/run.sh BUILD_DIR OUT_DIR
set -u
build=$1
out=$2
cd "$(dirname "$0")/../.."
. scripts/packages.sh
mkdir -p "$out"
# Both builds are dated alike: by the last commit.
[ -n "${SOURCE_DATE_EPOCH:-}" ] || SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || true)
[ -z "${SOURCE_DATE_EPOCH:-}" ] || export SOURCE_DATE_EPOCH
passed=0
failed=0
result() { # NAME STATUS [WHY]
    if [ "$2" -eq 0 ]; then
        passed=$((passed + 1))
        echo "PASS $1"
    else
        failed=$((failed + 1))
        echo "FAIL $1${3:+: $3}"
    fi
}

if scripts/build-web "$build" >"$out/build-web.log" 2>&1; then
    zip=$(tail -n 1 "$out/build-web.log")
    result build_web 0
    # The same sources, built again in another folder, under another umask,
    # locale and time zone: the same ZIP, byte for byte.
    second=$(mktemp -d)
    mkdir "$second/trivarro"
    git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - |
        tar -xf - -C "$second/trivarro"
    if (cd "$second/trivarro" && umask 027 && LC_ALL=C.UTF-8 TZ=Pacific/Kiritimati \
        scripts/build-web "$second/build" >"$out/build-web-again.log" 2>&1) &&
        cmp "$zip" "$second/build/$(basename "$zip")"; then
        result reproducible_web 0
    else
        result reproducible_web 1 "a second build of the site differs (see $out/build-web-again.log)"
    fi
    rm -rf "$second"
else
    tail -n 30 "$out/build-web.log"
    result build_web 1 "the site was not built (see $out/build-web.log)"
fi

# The browsers and the driver.
# shellcheck disable=SC2086
ensure_packages --no-recommends chromium firefox-esr nodejs npm python3 fonts-dejavu-core >/dev/null
(cd tests/web && npm ci --ignore-scripts --no-audit --no-fund >"$out/npm.log" 2>&1) || {
    tail -n 20 "$out/npm.log"
    result browser_driver 1 "npm could not install puppeteer-core (see $out/npm.log)"
}
site=$build/packaging/web/site
for browser in chromium firefox; do
    [ -f "$site/index.html" ] && [ -d tests/web/node_modules ] || break
    node tests/web/browser.mjs "$site" "$out" "$browser" >"$out/$browser.log" 2>&1
    cat "$out/$browser.log"
    counts=$(tail -n 1 "$out/$browser.log")
    case $counts in
    *" passed, "*" failed")
        passed=$((passed + ${counts%% passed*}))
        rest=${counts#* passed, }
        failed=$((failed + ${rest%% failed}))
        ;;
    *) result "$browser" 1 "the driver ended early (see $out/$browser.log)" ;;
    esac
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
