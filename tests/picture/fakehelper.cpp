// A decoder helper that answers as LUMORA_FAKE_HELPER says, for the show's watch on its helper:
//   silent  reads the request, then neither works nor answers
//   busy    works (on the processor) longer than the watch waits, then answers
//   drip    answers a byte a second, longer than the watch waits, without working
// Its answer is a 1 x 1 white picture of natural size 2 x 2.

#include "helperprocess.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

bool readMessage()
{
    unsigned char head[12];
    if (std::fread(head, 1, sizeof head, stdin) != sizeof head)
        return false;
    std::uint64_t length = 0;
    for (int i = 11; i >= 4; --i)
        length = length << 8 | head[i];
    std::vector<char> payload(length);
    return length == 0 || std::fread(payload.data(), 1, length, stdin) == length;
}

void put32le(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += char(v >> (8 * i) & 0xff);
}

void put32be(std::string& out, std::int32_t v)
{
    for (int i = 3; i >= 0; --i)
        out += char(std::uint32_t(v) >> (8 * i) & 0xff);
}

std::string message(std::uint32_t type, const std::string& payload)
{
    std::string out;
    put32le(out, type);
    put32le(out, std::uint32_t(payload.size()));
    put32le(out, 0);
    return out + payload;
}

void write(const std::string& bytes, std::chrono::milliseconds apart = 0ms, size_t slowly = 0)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::fputc(bytes[i], stdout);
        std::fflush(stdout);
        if (i < slowly)
            std::this_thread::sleep_for(apart);
    }
}

} // namespace

int main()
{
    lumora::prepareHelperProcess(0);
    const char* mode = std::getenv("LUMORA_FAKE_HELPER");
    const std::string how = mode ? mode : "";
    if (!readMessage())
        return 1;
    if (how == "silent") {
        std::this_thread::sleep_for(120s);
        return 0;
    }
    if (how == "busy") {
        const auto until = std::chrono::steady_clock::now() + 6s;
        volatile std::uint64_t spin = 0;
        while (std::chrono::steady_clock::now() < until)
            spin = spin + 1;
    }
    std::string natural, result;
    put32be(natural, 2);
    put32be(natural, 2);
    for (const std::int32_t v : {1, 2, 2, 4 /* RGB32 */, 1, 1, 4})
        put32be(result, v);
    result += std::string("\xff\xff\xff\xff", 4);
    // The size first, then the bound it asks for.
    write(message(2, natural), 1s, how == "drip" ? 7 : 0);
    if (!readMessage())
        return 1;
    write(message(4, result));
    // The worker's next request, or its end: either way this helper is done.
    (void)readMessage();
    return 0;
}
