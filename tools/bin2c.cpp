// bin2c NAME INPUT OUTPUT: writes a C++ source that defines the bytes of INPUT.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

// Exit code 2 means wrong arguments and 1 a file that could not be read or written.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bin2c NAME INPUT OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "bin2c: cannot read %s\n", argv[2]);
        return 1;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    std::FILE* out = std::fopen(argv[3], "w");
    if (!out)
        return 1;
    // A const object at namespace scope is local to its source in C++, so these extern
    // declarations are what let other sources link to the array and its size.
    std::fprintf(out, "#include <cstddef>\nextern const unsigned char %s[];\n", argv[1]);
    std::fprintf(out, "extern const std::size_t %s_size;\n", argv[1]);
    std::fprintf(out, "const unsigned char %s[] = {", argv[1]);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::fprintf(out, "%s%u,", i % 24 == 0 ? "\n" : "", bytes[i]);
    }
    // The closing 0 keeps the array valid when INPUT is empty. It is not counted: three bytes give
    // four elements and a size of 3.
    std::fprintf(out, "0};\nconst std::size_t %s_size = %zu;\n", argv[1], bytes.size());
    return std::fclose(out) == 0 ? 0 : 1;
}
