#ifndef BRELUMO_RELATOR_H
#define BRELUMO_RELATOR_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Keeps each benchmark's time per iteration so a ratio comes from this run:
// the processor time, which other programs sharing the machine leave alone.
class Relator : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Nanoseconds of processor time per iteration, by benchmark name.
    double tempo(const std::string& nome) const;

private:
    std::map<std::string, double> tempos;
};

#endif
