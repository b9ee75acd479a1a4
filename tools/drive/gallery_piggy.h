#pragma once
// The gallery's pictures of the piggy bank: its payout on the level-complete screen (filling, full with the
// offer, full already, cracked), its item in the shop and its button on the home screen.
#include <ostream>
#include <string>

#include "tools/drive/driver.h"

namespace quorrel::drive {

// Sets what the piggy holds before its popup opens for its picture.
void StagePiggyBankPopup();
// Answers how many pictures failed and counts the ones written in `shots`.
int ShootPiggyBank(Driver& driver, const std::string& folder, std::ostream& out, int& shots);

}  // namespace quorrel::drive
