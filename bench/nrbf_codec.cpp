// Encoding and decoding a progress record with a thousand-entry dictionary: the largest saved game
// the catalogue is expected to produce. Target: below 100 microseconds each. A saved game of another
// build version takes the general reader and its value tree; it is measured too, with no target.

#include "util/NrbfClassSchema.hpp"
#include "util/Serializer.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

NrbfObject ThousandEntryRecord(const std::string& version = "1.0.0.0") {
    const auto schema = NrbfClassSchema("UserData", "NrbfBench, Version=" + version +
                                                        ", Culture=neutral, PublicKeyToken=null")
                            .Bool("_isOnSound")
                            .StringBoolDictionary("_completePuzzleDic")
                            .Int32("_score")
                            .Bool("_isSync")
                            .Int32("_itemCount");
    NrbfStringBoolDictionary entries;
    for (int i = 0; i < 1000; ++i) {
        entries.emplace_back(
            "picture_" + std::to_string(i / 2) + (i % 2 == 0 ? "_THEME_BASIC" : "_THEME_MASTER"), i % 3 == 0);
    }
    NrbfObject record(schema);
    record.SetBool("_isOnSound", true);
    record.SetStringBoolDictionary("_completePuzzleDic", std::move(entries));
    record.SetInt32("_score", 123456);
    record.SetInt32("_itemCount", 10);
    return record;
}

void BM_NrbfEncode(benchmark::State& state) {
    const NrbfObject record = ThousandEntryRecord();
    for (auto _ : state) {
        auto bytes = Serializer::ToBytes(record);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_NrbfEncode)->Unit(benchmark::kMicrosecond);

void BM_NrbfDecode(benchmark::State& state) {
    const NrbfObject record = ThousandEntryRecord();
    const auto bytes = Serializer::ToBytes(record).Value();
    state.counters["bytes"] = static_cast<double>(bytes.size());
    for (auto _ : state) {
        auto decoded = Serializer::FromBytes(record.Schema(), bytes);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_NrbfDecode)->Unit(benchmark::kMicrosecond);

void BM_NrbfDecodeAnotherVersion(benchmark::State& state) {
    const NrbfObject record = ThousandEntryRecord();
    const auto bytes = Serializer::ToBytes(ThousandEntryRecord("0.9.0.0")).Value();
    for (auto _ : state) {
        auto decoded = Serializer::FromBytes(record.Schema(), bytes);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_NrbfDecodeAnotherVersion)->Unit(benchmark::kMicrosecond);

} // namespace
