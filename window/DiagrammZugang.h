#pragma once

namespace quotaro {

// Lets screen readers read every TDiagramm as a table of its rows; installed
// once, by the first chart.
void InstalliereDiagrammZugang();

} // namespace quotaro
