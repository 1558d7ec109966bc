using System;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that tells what a full collection leaves of the managed heap.</summary>
    public static class HeapProbe
    {
        /// <summary>The bytes of the managed heap still reachable after a full collection (with the
        /// finalizers it queued run, and what they let go collected too).</summary>
        public static long Reachable()
        {
            GC.Collect();
            GC.WaitForPendingFinalizers();
            GC.Collect();
            return GC.GetTotalMemory(true);
        }
    }
}
