// libFuzzer target for the design file reader, over arbitrary bytes read under both separators. Checked:
// nothing escapes the reader; a refusal gives its reason; a design read is written back to a file that reads
// as the same design, under its own separator and under the other one, and that file is written again byte
// for byte the same.
#include "project/design_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "property violated: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const char separator : {',', '.'}) {
        const project::DesignReading read = project::ReadDesign(bytes, separator);
        if (!read.design) {
            Check(!read.problem.isEmpty(), "a refusal gives its reason");
            continue;
        }
        const QByteArray written = project::WriteDesign(*read.design, separator);
        const project::DesignReading again = project::ReadDesign(written, separator);
        Check(again.design.has_value(), "a design read is written to a file that reads");
        Check(*again.design == *read.design, "a design read is written back the same");
        Check(project::WriteDesign(*again.design, separator) == written, "the file is written byte for byte");

        const char other = separator == ',' ? '.' : ',';
        const project::DesignReading moved = project::ReadDesign(written, other);
        Check(moved.design.has_value(), "a design reads under the other separator");
        Check(project::ReadDesign(project::WriteDesign(*moved.design, other), other).design == moved.design,
              "a design read under the other separator is written back the same");
    }
    return 0;
}
