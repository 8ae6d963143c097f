/*
 * Prints a table of measured figures beside their budgets and turns the result into an exit code.
 * Each wanted row is measured, then handed to the one Report, which prints it at once and adds up
 * the faults. The exit code is 0 with no faults, 1 with some, and 2 if an exception ends the run.
 */
#include "bench/measure.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace
{
struct Column
{
    const char* title;
    double budget;
    int decimals;
};

// LevelFigures gives its figures in this order, and Report pairs them by index, so a change to one
// needs the same change to the other.
constexpr Column kLevelColumns[] = {
    {"update ms", 0.5, 2}, {"p99 ms", 2, 2},       {"draw ms", 16.6, 1},  {"triangles", 40'000, 0}, {"calls", 150, 0},
    {"first s", 0.5, 2},   {"playable s", 1.5, 2}, {"change ms", 100, 0}, {"peak MB", 128, 0},
};
// A budget of 0 lets nothing be added: one more object is already over.
constexpr Column kGrowthColumns[] = {
    {"objects", 0, 0}, {"tweens", 0, 0}, {"routines", 0, 0}, {"listeners", 0, 0}, {"MB", 2, 1},
};
constexpr Column kBinaryColumns[] = {{"MB", 10, 1}};

class Report
{
public:
    // No figures mean that the row could not be measured.
    void Add(std::span<const Column> columns, std::string_view name, const std::vector<double>& figures)
    {
        // Tables are told apart by the address of their column array. The first row gets a heading
        // too, since the empty span that _columns starts as points to no array.
        if (std::exchange(_columns, columns).data() != columns.data())
            PrintHeading();
        fmt::print("{:<16}{}", name, figures.empty() ? "did not get to its end !" : "");
        // A row without figures is one fault. Otherwise each figure over its budget is one, so a
        // single row can add several.
        _faults += figures.empty();
        for (std::size_t i = 0; i < figures.size(); ++i)
        {
            // A figure equal to its budget still passes.
            const bool isOver = figures[i] > columns[i].budget;
            // Ten characters and a mark make eleven, the same width as a heading's ten and its
            // space.
            fmt::print("{:>10.{}f}{}", figures[i], columns[i].decimals, isOver ? '!' : ' ');
            _faults += isOver;
        }
        fmt::print("\n");
        std::fflush(stdout);
    }

    bool IsEmpty() const { return _columns.empty(); }

    int Faults() const { return _faults; }

private:
    void PrintHeading() const
    {
        fmt::print("\n{:<16}", "");
        for (const Column& column : _columns)
            fmt::print("{:>10} ", column.title);
        fmt::print("\n{:<16}", "(budget)");
        for (const Column& column : _columns)
            fmt::print("{:>10.{}f} ", column.budget, column.decimals);
        fmt::print("\n");
    }

    std::span<const Column> _columns;
    int _faults = 0;
};

std::vector<double> LevelFigures(const BenchRow& row)
{
    const std::optional<Timing> update = MeasureUpdates(row);
    // A level whose updates could not be measured is not played a second time for its pictures.
    const std::optional<Drawing> drawing = update ? MeasureDrawing(row) : std::nullopt;
    if (!drawing)
        return {};
    return {update->mean,
            update->p99,
            drawing->stats.draw.mean,
            double(drawing->stats.triangles),
            double(drawing->stats.drawCalls),
            drawing->firstFrameSeconds,
            drawing->playableSeconds,
            drawing->sceneChangeMilliseconds,
            drawing->peakMegabytes};
}

std::vector<double> GrowthFigures()
{
    const std::optional<Growth> growth = MeasureGrowth();
    if (!growth)
        return {};
    // Takes a pointer to the member to compare: 400 objects after the second pass and 410 after
    // the tenth give 10. A count that fell gives a negative figure, which is within any of these
    // budgets.
    const auto more = [&](int look::Counts::*count) {
        return double(growth->tenth.counts.*count - growth->second.counts.*count);
    };
    return {more(&look::Counts::objects), more(&look::Counts::tweens), more(&look::Counts::routines),
            more(&look::Counts::listeners), growth->tenth.megabytes - growth->second.megabytes};
}
} // namespace

int main(int argc, char** argv)
try
{
    std::string filter, binary, examples = "examples/every-game.json";
    CLI::App options("Measures Kobbits against its budgets, and marks what is over with a \"!\".", "kobbits-bench");
    options.add_option("filter", filter, "Only the rows whose name contains this");
    options.add_option("--config", examples, "The document whose levels are measured")->type_name("FILE");
    options.add_option("--binary", binary, "The stripped program, to be weighed")->type_name("FILE");
    CLI11_PARSE(options, argc, argv);

    // An empty filter is found in every name, so without one all rows are wanted.
    const auto isWanted = [&](std::string_view name) { return name.find(filter) != name.npos; };
    Report report;
    for (const BenchRow& row : BenchRows(examples))
        if (isWanted(row.name))
            report.Add(kLevelColumns, row.name, LevelFigures(row));
    // In units of 1,048,576 bytes, so a program of 10,485,760 bytes weighs 10.0 and is just within
    // its budget.
    if (!binary.empty() && isWanted("binary"))
        report.Add(kBinaryColumns, "binary", {double(std::filesystem::file_size(binary)) / (1 << 20)});
    if (isWanted("growth"))
        report.Add(kGrowthColumns, "growth", GrowthFigures());

    // The filter "binary" without --binary also ends here, as nothing was added to the report.
    if (report.IsEmpty())
        throw std::runtime_error("No row's name contains " + filter);
    fmt::print("\n{} over budget or unfinished.\n", report.Faults());
    return report.Faults() == 0 ? 0 : 1;
}

catch (const std::exception& failure)
{
    fmt::print(stderr, "kobbits-bench: {}\n", failure.what());
    return 2;
}
