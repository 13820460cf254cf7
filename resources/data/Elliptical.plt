[AC Analysis]
{
   Npanes: 1
   {
      traces: 1 {524290,0,"V(out)"}
      X: ('M',0,%START%,0,%STOP%)
      Y[0]: (' ',0,-100,10,10)
      Y[1]: (' ',0,-180,30,180)
      Log: 1 0 0
      PltMag: 1
      PltPhi: 0 0
   }
}
