PS Form 3541-R     Periodicals: Regular and Science of Agriculture  Page 1 of 2
┌─────────────────────────────────────────────────────────────────────────────┐
│ Edition @          [@] Regular   [@] Requester   [@] Science of Agriculture │
│ Title         @                                 Publ. No.     @             │
│ Post office   @                                 State, ZIP    @             │
│ Publisher     @                                                             │
│ Category      @                        Frequency  @                         │
│ Account No.   @                Entered at  @                                │
│ Date of issue @         Date of mailing @         Lb a copy   @             │
│ Issue No. @         Advertising % @    Sacks @     Trays @     No. @        │
├─ Pound rate ────────────────────────────────────────────────────────────────┤
│ Zone      Subscr. Non-sub Over10%    Copies  Pounds Adv lb  Rate    Postage │
│ Del Unit @                                                                  │
│ SCF      @                                                                  │
│ 1 & 2    @                                                                  │
│ 3        @                                                                  │
│ 4        @                                                                  │
│ 5        @                                                                  │
│ 6        @                                                                  │
│ 7        @                                                                  │
│ 8        @                                                                  │
│ Subtotal @                                                                  │
│ Nonadvertising pounds                      @                                │
│ Total pound rate postage                                      $@            │
├─ Piece rate ────────────────────────────────────────────────────────────────┤
│ Presorted under DMM @                                                       │
│ Level        Description                Copies Qualified   Rate     Postage │
│              Not ZIP+4 Barcoded     @                                       │
│ A   Basic    ZIP+4 Letters          @                                       │
│     Presort  Barcoded    Letters    @                                       │
│                          Flats      @                                       │
│              Not ZIP+4 Barcoded     @                                       │
│ B3  3-Digit  ZIP+4 Letters          @                                       │
│     Presort  Barcoded    Letters    @                                       │
│                          Flats      @                                       │
│              Not ZIP+4 Barcoded     @                                       │
│ B5  5-Digit  ZIP+4 Letters          @                                       │
│     Presort  Barcoded    Letters    @                                       │
│                          Flats      @                                       │
│ C1  Carrier Route                   @                                       │
│ C2  125-pc W/S                      @                                       │
│ C3  Saturation W/S                  @                                       │
│ Subtotal                            @                                       │
│ Less nonadvertising percentage   @                                          │
│ Less pieces at the delivery unit zone rate    @                             │
│ Less pieces at the SCF zone rate              @                             │
│ Total discounts                                                @            │
│ Total piece rate postage                                      $@            │
├─────────────────────────────────────────────────────────────────────────────┤
│ Postage outside the county, carried to page 2                 $@            │
└─────────────────────────────────────────────────────────────────────────────┘
*~
PS Form 3541-R     Periodicals: Regular and Science of Agriculture  Page 2 of 2
┌─────────────────────────────────────────────────────────────────────────────┐
│ Postage outside the county, from page 1                       $@            │
├─ In-county pound rate ──────────────────────────────────────────────────────┤
│ Entry           Subscriber   Non-sub    Copies  Pounds     Rate     Postage │
│ Del Unit        @                                                           │
│ All other       @                                                           │
│ Total in-county pound rate postage                            $@            │
├─ In-county piece rate ──────────────────────────────────────────────────────┤
│ Level        Description                Copies Qualified   Rate     Postage │
│              Not ZIP+4 Barcoded     @                                       │
│ J1  Basic    ZIP+4 Letters          @                                       │
│     Presort  Barcoded    Letters    @                                       │
│                          Flats      @                                       │
│              Not ZIP+4 Barcoded     @                                       │
│ J3  3-Digit  ZIP+4 Letters          @                                       │
│     Presort  Barcoded    Letters    @                                       │
│                          Flats      @                                       │
│              Not ZIP+4 Barcoded     @                                       │
│ J5  5-Digit  ZIP+4 Letters          @                                       │
│     Presort  Barcoded    Letters    @                                       │
│                          Flats      @                                       │
│ K1  Carrier Route                   @                                       │
│ K2  125-pc W/S                      @                                       │
│ K3  Saturation W/S                  @                                       │
│ Subtotal                            @                                       │
│ Less pieces at the delivery unit zone rate    @                             │
│ Total in-county piece rate postage                            $@            │
├─ Foreign copies ────────────────────────────────────────────────────────────┤
│ Lb a copy, Canada @                Lb a copy, other countries @             │
│                      Subscriber   Non-sub      Copies     Rate      Postage │
│ Canada               @                                                      │
│ Other countries      @                                                      │
│ Total foreign postage                                         $@            │
├─ Commingled copies in excess of the 10% limit ──────────────────────────────┤
│ Statement number, then copies, addressed pieces, pounds and postage:        │
│ @                                                                           │
├─────────────────────────────────────────────────────────────────────────────┤
│ TOTAL POSTAGE                                                 $@            │
├─ Certification ─────────────────────────────────────────────────────────────┤
│ I certify that all information on this statement is accurate and truthful.  │
│                                                                             │
│ Signature       ________________________________                            │
│ Owner or agent  @                                 Telephone @               │
│ Contact         @                                 Telephone @               │
└─────────────────────────────────────────────────────────────────────────────┘
Facsimile. The rates and the form are historical and not valid for mailing.
