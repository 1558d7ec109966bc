using System;
using System.Collections.Generic;
using System.Drawing;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand closed generic managed enumerables to the generic wrappers.</summary>
    public static unsafe class GenericProbe
    {
        /// <summary>
        /// Fills the out record with a sample enumerable: 0 strings (one null), 1 floats, 2 byte
        /// arrays (one null), 3 points, 4 shapes (one null), 5 digital signatures, 6 strings that
        /// fail at the second element. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Enumerable(int which, PyObjectOutArg* outArg)
        {
            try
            {
                Results.Out(Sample(which), outArg);
                return 0;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
        }

        private static object Sample(int which)
        {
            switch (which)
            {
                case 0: return new List<string> { "a", null, "\u20ac" };
                case 1: return new List<float> { 1.5f, -2f };
                case 2: return new List<byte[]> { new byte[] { 1, 2 }, null };
                case 3: return new List<PointF> { new PointF(1.5f, 2f) };
                case 4: return new List<Zelkor.Zeduva.Shape> { new Zelkor.Zeduva.Shape(), null };
                case 5: return new List<Zelkor.Zeduva.IDigitalSignature> { new Zelkor.Zeduva.DigitalSignature(new byte[] { 7 }) };
                case 6: return Failing();
                default: throw new ArgumentOutOfRangeException(nameof(which));
            }
        }

        private static IEnumerable<string> Failing()
        {
            yield return "first";
            throw new InvalidOperationException("broken at the second element");
        }
    }
}
