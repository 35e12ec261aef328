#!/usr/bin/env bash
# .ci/run ends with a failure whenever a step of the commands it runs fails. It runs in a copy of its folder
# and the README, where every step (the package installer, cmake, ctest, cpack, the Windows command) is a stub
# that records itself: once with no step failing, then once for each recorded step with that step failing.
#   ci_run_test.sh SOURCE_FOLDER
set -euo pipefail
source_folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree=$work/tree
mkdir -p "$tree/.ci" "$work/bin"
cp "$source_folder/.ci/run" "$tree/.ci/run"
cp "$source_folder/README.md" "$tree/README.md"

# The stub: appends its name and arguments to $STEP_LOG; fails (status 3) when its line is number $FAIL_STEP.
cat >"$work/step" <<'STUB'
#!/usr/bin/env bash
echo "${STEP_NAME:-$(basename "$0")} $*" >>"$STEP_LOG"
(($(wc -l <"$STEP_LOG") != ${FAIL_STEP:-0})) || exit 3
STUB
chmod +x "$work/step"
for tool in cmake ctest cpack apt-get; do ln -s "$work/step" "$work/bin/$tool"; done
# Every script of tools/ is a stub of its own name.
(cd "$source_folder" && find tools -name '*.sh') | while read -r script; do
    mkdir -p "$tree/$(dirname "$script")"
    printf '#!/usr/bin/env bash\nSTEP_NAME=%q exec %q "$@"\n' "$script" "$work/step" >"$tree/$script"
done

export STEP_LOG=$work/steps
run_ci() { # FAIL_STEP; prints the exit status
    : >"$STEP_LOG"
    local status=0
    FAIL_STEP=$1 PATH="$work/bin:$PATH" bash "$tree/.ci/run" >"$work/output" 2>&1 || status=$?
    echo "$status"
}

failures=0
fail() {
    echo "FAIL: $*"
    sed 's/^/    /' "$work/output"
    failures=$((failures + 1))
}

[[ $(run_ci 0) == 0 ]] || fail "with no step failing, .ci/run failed"
cp "$STEP_LOG" "$work/all-steps"
steps=$(wc -l <"$work/all-steps")
echo "With no step failing, .ci/run ran $steps steps:"
sed 's/^/    /' "$work/all-steps"
grep -q '^cmake --build --preset default$' "$work/all-steps" || fail "the Linux build is not among them"
grep -q '^ctest --preset default$' "$work/all-steps" || fail "the Linux tests are not among them"
[[ $(tail -n 1 "$work/all-steps") == "tools/windows/build.sh"* ]] || fail "the Windows command is not last"

for ((n = 1; n <= steps; ++n)); do
    step=$(sed -n "${n}p" "$work/all-steps")
    status=$(run_ci "$n")
    if [[ $status == 0 ]]; then
        fail "with step $n ($step) failing, .ci/run exited 0"
    elif (($(wc -l <"$STEP_LOG") != n)); then
        fail "with step $n ($step) failing, .ci/run went on to $(sed -n "$((n + 1))p" "$STEP_LOG")"
    fi
done

((failures == 0)) || exit 1
echo "Each of the $steps steps, failing, ends .ci/run with a failure."
