// Reading a subcommand's arguments: options, values and names in the order given, as the
// bytes given.

#include <gtest/gtest.h>

#include "cli/arguments.h"
#include "testsupport/casename.h"

namespace picturecraft::cli {
namespace {

// --fit takes "--fit=VALUE" too; -o (also --output) only a separate value; --swap none.
const std::vector<OptionSpec> kOptions = {
    {QStringLiteral("fit"), {"--fit"}, true},
    {QStringLiteral("o"), {"-o", "--output"}, false},
    {QStringLiteral("swap"), {"--swap"}, false, true},
};

// "fit=zoom" for an option, "fit?" for one without a value, "unknown:-x", "operand:a.bmp".
QByteArray described(const std::vector<Argument>& arguments) {
    // Flattens a whole parse into one string so each case is checked with a single equality, and a
    // failure shows every argument at once.
    QByteArrayList items;
    for (const Argument& arg : arguments) {
        switch (arg.kind) {
            case Argument::Kind::Option:
                // A value that is present but empty prints "name=", which is how the flag cases
                // expect a given --swap to appear; "name?" marks an option whose value is missing.
                items << arg.option.toUtf8() + (arg.value ? "=" + *arg.value : "?");
                break;
            case Argument::Kind::UnknownOption:
                items << "unknown:" + arg.text;
                break;
            // Operands and unknown options keep the argument's bytes as given, so the non-UTF-8
            // case can compare them exactly.
            case Argument::Kind::Operand:
                items << "operand:" + arg.text;
                break;
        }
    }
    // An empty parse joins to an empty string, matching the "nothing" case.
    return items.join(" | ");
}

// `name` becomes the test's name through ByCaseName; `expected` is in the form described()
// produces.
struct ReadCase {
    const char* name;
    QByteArrayList args;
    QByteArray expected;
};

class ReadArgumentsTest : public ::testing::TestWithParam<ReadCase> {};

// Every case parses against the same kOptions table.
TEST_P(ReadArgumentsTest, KeepsTheOrderAndTheBytes) {
    EXPECT_EQ(described(readArguments(GetParam().args, kOptions)), GetParam().expected);
}

// The double-dash cases show that only the first "--" ends the options and is dropped: in
// {"-o","s","--","-o","--fit=x","--","-y"} everything after it, including the second "--", is an
// operand. A value is always the next argument whatever it looks like, so "-o --fit" gives o the
// value "--fit". Only the exact spellings count, and a joined value keeps everything after the
// first '=', as in "--fit=a=b".
INSTANTIATE_TEST_SUITE_P(
    Arguments, ReadArgumentsTest,
    ::testing::Values(
        ReadCase{"nothing", {}, ""},
        ReadCase{"options_and_names_interleaved",
                 {"a", "-o", "s", "b", "--fit=zoom", "c"},
                 "operand:a | o=s | operand:b | fit=zoom | operand:c"},
        ReadCase{"a_value_is_the_next_argument_whatever_it_looks_like",
                 {"-o", "--fit", "--output", "--", "x"},
                 "o=--fit | o=-- | operand:x"},
        ReadCase{"the_double_dash_ends_the_options",
                 {"-o", "s", "--", "-o", "--fit=x", "--", "-y"},
                 "o=s | operand:-o | operand:--fit=x | operand:-- | operand:-y"},
        ReadCase{"a_double_dash_at_the_end_is_no_name", {"a", "--"}, "operand:a"},
        ReadCase{"an_option_at_the_end_has_no_value", {"a", "--fit"}, "operand:a | fit?"},
        ReadCase{"unknown_options_stay_where_they_stood",
                 {"-x", "a", "--fit=wide", "--bogus"},
                 "unknown:-x | operand:a | fit=wide | unknown:--bogus"},
        ReadCase{"only_the_exact_spellings_are_options",
                 {"-fit", "x", "--o", "y", "-o=z", "--output=w", "--fitx"},
                 "unknown:-fit | operand:x | unknown:--o | operand:y | unknown:-o=z | "
                 "unknown:--output=w | unknown:--fitx"},
        ReadCase{"a_joined_value_keeps_everything_after_the_first_equals_sign",
                 {"--fit=a=b", "--fit="},
                 "fit=a=b | fit="},
        ReadCase{"a_single_dash_and_an_empty_argument_are_names",
                 {"-", "", "-o", "-"},
                 "operand:- | operand: | o=-"},
        ReadCase{"names_that_are_not_utf8_stay_bytes",
                 {"\x81\x75\x8e\xca.bmp", "-o", "\xff\xfe", "--fit=\x8f\x6f"},
                 "operand:\x81\x75\x8e\xca.bmp | o=\xff\xfe | fit=\x8f\x6f"},
        ReadCase{"a_flag_takes_no_value",
                 {"--swap", "a", "-o", "--swap"},
                 "swap= | operand:a | o=--swap"},
        ReadCase{"a_flag_at_the_end_is_given", {"a", "--swap"}, "operand:a | swap="},
        ReadCase{"a_flag_with_a_joined_value_is_unknown", {"--swap=yes"}, "unknown:--swap=yes"},
        ReadCase{"tags_typed_by_a_user_are_names",
                 {"#0", "--o@0", "--fit@1=#1"},
                 "operand:#0 | unknown:--o@0 | unknown:--fit@1=#1"}),
    ByCaseName());

}  // namespace
}  // namespace picturecraft::cli
