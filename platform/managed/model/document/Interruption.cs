using System;

namespace Zelkor.Zeduva
{
    /// <summary>Reports the interruption request of its source, and raises when asked. It stands
    /// on its own: a copy of what holds it (load options) holds the very token, tied to its source.</summary>
    [Shared]
    public partial class InterruptionToken : IInterruptionToken, IApart
    {
        private readonly InterruptionTokenSource source;

        internal InterruptionToken(InterruptionTokenSource source) => this.source = source;

        /// <summary>The shared token that is never interrupted.</summary>
        public static InterruptionToken None { get; } = new InterruptionToken(null);

        public bool IsInterruptionRequested => source != null && source.IsInterruptionRequested;

        public void ThrowIfInterruptionRequested()
        {
            if (IsInterruptionRequested) throw new OperationCanceledException("The operation was interrupted.");
        }
    }

    public partial class InterruptionTokenSource : IInterruptionTokenSource, IApart
    {
        private volatile bool requested;

        public InterruptionTokenSource() => Token = new InterruptionToken(this);

        public IInterruptionToken Token { get; }

        public bool IsInterruptionRequested => requested;

        public void Interrupt() => requested = true;
    }
}
