/*
 * Stores run times by name for later lookup, still printing them.
 */
#include "Relator.h"

void Relator::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // A repeated name keeps its last time.
        tempos[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
}

double Relator::tempo(const std::string& nome) const
{
    const auto achado = tempos.find(nome);
    // An unreported name gives 0, so check before dividing.
    return achado == tempos.end() ? 0.0 : achado->second;
}
