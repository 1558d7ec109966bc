using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>How a probe hands a managed object to Python, as a property's entry would.</summary>
    internal static unsafe class Handed
    {
        /// <summary>Fills the out record with what `make` returns; 0, or -1 with its failure as a
        /// pending Python error. What `make` built counts as a change (see <see cref="Changes"/>),
        /// as a constructor's does.</summary>
        public static int Out(Func<object> make, PyObjectOutArg* outArg)
        {
            try
            {
                Changes.Begin();
                Results.Out(make(), outArg);
                return 0;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
            finally
            {
                Changes.End();
            }
        }
    }
}
