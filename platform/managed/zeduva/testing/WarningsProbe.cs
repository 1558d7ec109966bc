using System;
using System.Collections.Generic;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.Warnings;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python warning callbacks and warnings of each kind, as the
    /// library hands them to the callbacks of load and save options.</summary>
    public static unsafe class WarningsProbe
    {
        private static readonly List<WarningType> received = new List<WarningType>();

        /// <summary>
        /// Fills the out record with a new object: 0 a callback that keeps the type of every warning
        /// it is given and answers ABORT to data loss and source-file corruption, CONTINUE to the
        /// others (a null warning throws); 1 a known-issue warning of data loss, 2 a not-implemented
        /// warning of a compatibility issue, 3 an obsolete-locking warning of minor formatting loss,
        /// 4 a signed-presentation warning of unexpected content, 5 a warning of no specific kind of
        /// source-file corruption. Each warning delivers itself to a receiver by calling it.
        /// Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Make(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => which switch
            {
                0 => new RecordingCallback(),
                1 => new KnownIssue(WarningType.DATA_LOSS, "the chart's cache is dropped"),
                2 => new NotImplemented(WarningType.COMPATIBILITY_ISSUE, "the 3-D model is not read"),
                3 => new ObsoleteLocking(WarningType.MINOR_FORMATTING_LOSS, "the lock file is not made"),
                4 => new Signed(WarningType.UNEXPECTED_CONTENT, "the signatures are removed"),
                5 => new Plain(WarningType.SOURCE_FILE_CORRUPTION, "a part is damaged"),
                _ => throw new ArgumentOutOfRangeException(nameof(which)),
            }, outArg);
        }

        /// <summary>How many warnings of the type (its value) the callbacks of Make(0) were given.</summary>
        public static int Received(int type)
        {
            lock (received) return received.FindAll(t => (int)t == type).Count;
        }

        private sealed class RecordingCallback : IWarningCallback
        {
            public ReturnAction Warning(IWarningInfo warning)
            {
                if (warning == null) throw new ArgumentNullException(nameof(warning));
                lock (received) received.Add(warning.WarningType);
                return warning.WarningType == WarningType.DATA_LOSS || warning.WarningType == WarningType.SOURCE_FILE_CORRUPTION
                    ? ReturnAction.ABORT : ReturnAction.CONTINUE;
            }
        }

        private class Plain : IWarningInfo
        {
            public Plain(WarningType type, string description)
            {
                WarningType = type;
                Description = description;
            }

            public WarningType WarningType { get; }

            public string Description { get; }

            public void SendWarning(IWarningCallback receiver)
            {
                if (receiver == null) throw new ArgumentNullException(nameof(receiver));
                receiver.Warning(this);
            }

            public IWarningInfo AsIWarningInfo => this;
        }

        private sealed class KnownIssue : Plain, IKnownIssueWarningInfo
        {
            public KnownIssue(WarningType type, string description) : base(type, description) { }
        }

        private sealed class NotImplemented : Plain, INotImplementedWarningInfo
        {
            public NotImplemented(WarningType type, string description) : base(type, description) { }
        }

        private sealed class ObsoleteLocking : Plain, IObsoletePresLockingBehaviorWarningInfo
        {
            public ObsoleteLocking(WarningType type, string description) : base(type, description) { }
        }

        private sealed class Signed : Plain, IPresentationSignedWarningInfo
        {
            public Signed(WarningType type, string description) : base(type, description) { }
        }
    }
}
