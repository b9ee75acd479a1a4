# Read by ctest after the test list: the tests that take longest, with about the seconds each takes under the
# sanitizers, so that a parallel run starts them first instead of ending with one of them running alone. A name
# that no longer exists is passed over.
foreach(entry
        "MonkeyTest.ARunIsCleanAndItsJournalPlaysItAgain=97"
        "DriverTest.GalleryPicturesEveryBuiltScreenAndClosesItAgain=73"
        "SpecialOffers.AGameClosedAtAnyMomentAfterBuyHoldsTheOfferAndItsGoodsOrNeither=63"
        "ChestsPlay.AGameClosedAtAnyMomentBetweenTheTapAndTheClaimsEndPaysEachGoodExactlyOnce=52"
        "ShopPlay.AGameClosedBetweenBuyAndTheEndOfTheCountUpHoldsThePurchaseAndItsGoodsOrNeither=32"
        "MarketGrants.AGameClosedAtAnyMomentAfterTheTapHoldsThePurchaseAndItsGoodsOrNeither=32"
        "PiggyBank.AGameClosedBetweenThePayoutsBuyAndTheEndOfItsCountUpHoldsTheCrackAndItsCoinsOrNeither=32")
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 seconds)
  set_tests_properties("${name}" PROPERTIES COST ${seconds})
endforeach()
