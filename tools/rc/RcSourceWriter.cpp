/*
 * Renders compiled resources as text and returns it; writing to disk is left to the caller. The
 * data arrays and the entries that point to them are made by two loops, tied together only by the
 * resource's index in the name kDataN. The items header walks the same kind of list but keeps only
 * named dialogs.
 */
#include "tools/rc/RcSourceWriter.h"

#include <cstdio>

namespace {

constexpr int kDialogType = 5;  // RT_DIALOG

void AppendBytes(std::string& out, const std::vector<std::uint8_t>& bytes) {
    // A value takes at most six bytes with its terminating zero, as in " 255,". Each row break
    // adds three spaces, and the value's own space makes the fourth.
    char buffer[8];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 20 == 0)
            out += "\n   ";
        std::snprintf(buffer, sizeof buffer, " %u,", static_cast<unsigned>(bytes[i]));
        out += buffer;
    }
}

std::string TypeExpression(const RcResource& r) {
    if (!r.typeName.empty())
        return "WResourceType(std::string_view(\"" + r.typeName + "\"))";
    return "WResourceType(" + std::to_string(r.typeNumber) + ")";
}

std::string EscapeForMake(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == ':')
            out += '\\';
        if (c == '$')
            out += '$';
        out += c;
    }
    return out;
}

}  // namespace

std::string WriteResourceSource(const std::vector<RcResource>& resources, std::string_view function,
                                std::string_view origin) {
    std::string out = "// Made by kobalwig_rc from " + std::string(origin) +
                      "; edit the script, not this file.\n"
                      "#include <cstdint>\n#include <string_view>\n\n"
                      "#include \"w/media/WModule.h\"\n\nnamespace {\n\n";
    for (std::size_t i = 0; i < resources.size(); ++i) {
        // C++ has no zero-length arrays, so an empty resource gets nullptr below. Numbers are
        // skipped, not reused: with resource 1 of three empty, the arrays are kData0 and kData2.
        if (resources[i].bytes.empty())
            continue;
        // A dialog's items are padded relative to the start of its bytes, so the array itself must
        // start on a DWORD boundary.
        out += "alignas(4) const std::uint8_t kData" + std::to_string(i) + "[] = {";
        AppendBytes(out, resources[i].bytes);
        out += "\n};\n\n";
    }
    out += "const WResourceEntry kEntries[] = {\n";
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const RcResource& r = resources[i];
        const std::string data = r.bytes.empty() ? "nullptr" : "kData" + std::to_string(i);
        out += "    {" + TypeExpression(r) + ", " + std::to_string(r.number) + ", \"" + r.name +
               "\", {" + data + ", " + std::to_string(r.bytes.size()) + "}},\n";
    }
    // Keeps kEntries from being empty, which C++ forbids; the function then returns an empty
    // directory, not this row.
    if (resources.empty())
        out += "    {WResourceType(0), 0, \"\", {}},\n";
    out += "};\n\n}  // namespace\n\n";
    out += "WResourceDirectory " + std::string(function) + "() {\n";
    out += resources.empty() ? "    return WResourceDirectory();\n"
                             : "    return WResourceDirectory(kEntries);\n";
    out += "}\n";
    return out;
}

std::string WriteItemsHeader(const std::vector<RcResource>& resources, std::string_view origin) {
    std::string out = "// Made by kobalwig_rc from " + std::string(origin) +
                      "; edit the script, not this file.\n#pragma once\n\n#include <array>\n\n"
                      "#include \"w/media/WTemplateItemKind.h\"\n\n"
                      "namespace kobalwig_items {\n";
    char style[16];
    for (const RcResource& r : resources) {
        // The name becomes a C++ identifier, so a dialog known only by number has none to offer.
        if (r.typeNumber != kDialogType || r.name.empty())
            continue;
        out += "inline constexpr std::array<WTemplateItemKind, " + std::to_string(r.items.size()) +
               "> " + r.name + " = {{";
        for (std::size_t i = 0; i < r.items.size(); ++i) {
            std::snprintf(style, sizeof style, "0x%08X", static_cast<unsigned>(r.items[i].style));
            out += std::string(i ? "," : "") + "\n    {" + std::to_string(r.items[i].id) + ", \"" +
                   r.items[i].controlClass + "\", " + style + "}";
        }
        out += "}};\n";
    }
    return out + "}  // namespace kobalwig_items\n";
}

std::string WriteDepfile(const std::filesystem::path& target,
                         const std::vector<std::filesystem::path>& dependencies) {
    // Lists just what it is handed; CompileScript does not record the script itself among the
    // dependencies.
    std::string out = EscapeForMake(target.string()) + ":";
    for (const auto& dependency : dependencies) {
        out += " \\\n  " + EscapeForMake(dependency.string());
    }
    return out + "\n";
}
