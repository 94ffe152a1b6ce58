// Cards, funds, letters and other gifts.

namespace standin {

// Passes one Routes by reference to each feature's add function, where that feature registers its
// own handlers. The forward declaration is enough for this, and a new feature needs both a
// declaration and a call here.
class Routes;

void addSponsorship(Routes&);
void addCards(Routes&);
void addFunds(Routes&);
void addLetters(Routes&);
void addFlipCards(Routes&);
void addOpeningRace(Routes&);
void addRebate(Routes&);
void addBank(Routes&);
void addSpendingRanking(Routes&);
void addServerNotice(Routes&);
void addGodOfWealth(Routes&);

void addMonetisationFeatures(Routes& routes) {
  addSponsorship(routes);
  addCards(routes);
  addFunds(routes);
  addLetters(routes);
  addFlipCards(routes);
  addOpeningRace(routes);
  addRebate(routes);
  addBank(routes);
  addSpendingRanking(routes);
  addServerNotice(routes);
  addGodOfWealth(routes);
}

}  // namespace standin
