#include "graphs/bode/BodeGraph.h"

void BodeGraph::ShowProperties()
{
}
