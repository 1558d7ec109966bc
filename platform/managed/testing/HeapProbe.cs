using System;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that tells what a full collection leaves of the managed heap.</summary>
    public static class HeapProbe
    {
        /// <summary>The bytes of the managed heap still reachable after a full collection (with the
        /// finalizers it queued run, and what they let go collected too): the bytes that collection
        /// found alive, as it counted them. GC.GetTotalMemory would read the heap after it, where a
        /// thread that allocates once a collection is done (the finalizer thread does after each
        /// full one) holds an allocation quantum of 8 KB and a little, which it counts as in use
        /// whether the thread came first or not.</summary>
        public static long Reachable()
        {
            GC.Collect();
            GC.WaitForPendingFinalizers();
            GC.Collect();
            return GC.GetGCMemoryInfo(GCKind.FullBlocking).PromotedBytes;
        }
    }
}
