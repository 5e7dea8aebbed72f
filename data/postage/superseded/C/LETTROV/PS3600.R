PS Form 3600-R    Postage Statement: First Class, Permit Imprint
────────────────────────────────────────────────────┬──────────────────────────
 Post office   %                                    │ Date       %
 Category      %                                    │ Permit No. %
 Agency code   %                                    │ Receipt    %
                                                    │ Statement  %
── Permit holder ───────────────────────────────────┼──────────────────────────
 Telephone     %                                    │
 Name          %                                    │ Containers %
 Firm          %                                    │ Lb a piece %
 Street        %                                    │
 City, ZIP     %                                    │
                                                    │ Pieces     %
                                                    │ Total lb %
                                                    │
── Prepared for ────────────────────────────────────┴──────────────────────────
 %                                       %
 %                                       %
── Mailing agent ──────────────────────────────────────────────────────────────
 %                                       %
 %                                       %


── Postage ────────────────────────────────────────────────────────────────────
 Part A  %                                                        $ %
 Part B  %                                                        $ %
 Part C  %                                                        $ %
 Part D                                                           $ %

 The computation of each part is on its attached worksheet.
───────────────────────────────────────────────────────────────────────────────
 Additional postage  %          pieces x $ %                     $%
 TOTAL POSTAGE                                                   $%
── Certification ──────────────────────────────────────────────────────────────
 I certify that all information on this statement is accurate and truthful,
 and that the mailing qualifies for the rates claimed.

 Signature ____________________________________     Telephone %

── For the post office ────────────────────────────────────────────────────────

 Weight of a piece __________   Total pieces __________   Postage $ __________

 Verified by _______________________________   Round stamp
───────────────────────────────────────────────────────────────────────────────
Facsimile. The rates and the form are historical and not valid for mailing.
