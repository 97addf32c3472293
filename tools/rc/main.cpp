// kobalwig_rc: compiles the program's resource script into a C++ source.
//
//   kobalwig_rc SCRIPT -o OUTPUT [--depfile FILE] [--function NAME] [--allow-missing]
//               [--items-header FILE]
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "tools/rc/RcScript.h"
#include "tools/rc/RcSourceWriter.h"

namespace {

// An empty depfile or itemsHeader means that file is not wanted. `function` ends up as the name of
// a function in the generated source, so it must be a valid C++ name.
struct Arguments {
    std::string script, output, depfile, itemsHeader, function = "WProgramResources";
    RcOptions options;
};

bool ParseArguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that lacks its value, such as a final -o, matches none of the branches that
        // need one and ends in the last else as a usage error. So do unknown options and a second
        // script name.
        const bool hasValue = i + 1 < argc;
        if (arg == "-o" && hasValue) {
            args.output = argv[++i];
        } else if (arg == "--depfile" && hasValue) {
            args.depfile = argv[++i];
        } else if (arg == "--items-header" && hasValue) {
            args.itemsHeader = argv[++i];
        } else if (arg == "--function" && hasValue) {
            args.function = argv[++i];
        } else if (arg == "--allow-missing") {
            args.options.allowMissingFiles = true;
        } else if (!arg.empty() && arg[0] != '-' && args.script.empty()) {
            args.script = arg;
        } else {
            return false;
        }
    }
    return !args.script.empty() && !args.output.empty();
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // The flush pushes buffered text out now, so that a full disk shows in the result and not
    // unnoticed in the destructor.
    return static_cast<bool>(out.flush());
}

// Leaves a file that already says `text` alone, so that what includes it is not rebuilt.
bool WriteTextIfChanged(const std::string& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // `in` is false when the file could not be opened, which tells a file that does not exist from
    // an empty one.
    if (in && old == text)
        return true;
    // Closed before writing, since the same path is about to be opened again and truncated.
    in.close();
    return WriteText(path, text);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!ParseArguments(argc, argv, args)) {
        std::fprintf(stderr,
                     "usage: kobalwig_rc SCRIPT -o OUTPUT [--depfile FILE] [--function NAME] "
                     "[--allow-missing] [--items-header FILE]\n");
        // 2 stands for wrong usage, 1 for a script or file that failed.
        return 2;
    }
    RcOutput output;
    std::string error;
    if (!CompileScriptFile(args.script, args.options, output, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const auto& warning : output.warnings)
        std::fprintf(stderr, "%s\n", warning.c_str());
    // The compiler lists only the files named in the script; the script itself has to be added for
    // the depfile.
    output.dependencies.insert(output.dependencies.begin(), args.script);
    // Written even if nothing changed, unlike the items header, so the output's time moves past
    // that of its dependencies.
    if (!WriteText(args.output,
                   WriteResourceSource(output.resources, args.function, args.script))) {
        std::fprintf(stderr, "kobalwig_rc: cannot write %s\n", args.output.c_str());
        return 1;
    }
    if (!args.itemsHeader.empty() &&
        !WriteTextIfChanged(args.itemsHeader, WriteItemsHeader(output.resources, args.script))) {
        std::fprintf(stderr, "kobalwig_rc: cannot write %s\n", args.itemsHeader.c_str());
        return 1;
    }
    // Comes last, so a run that failed to write the other files leaves the old depfile in place.
    if (!args.depfile.empty() &&
        !WriteText(args.depfile, WriteDepfile(args.output, output.dependencies))) {
        std::fprintf(stderr, "kobalwig_rc: cannot write %s\n", args.depfile.c_str());
        return 1;
    }
    return 0;
}
